#pragma once

#include <string>
#include <vector>

#include "engine/render/RichText.h"

namespace rovane {

class FontSet;

// Where each styled run of a text goes in its block: lines wrapped to a width (between words, and
// between any two Chinese characters), spans on one baseline, lines aligned left, centre or right.
class TextLayout {
 public:
  enum class Align { Left, Center, Right };

  struct Run {
    std::string text;
    RichText::Style style;
    int x = 0;
    int y = 0;  // top of the run's font box
  };

  // `wrapWidth` <= 0 never wraps.
  static TextLayout Build(const std::vector<RichText::Line>& lines, const RichText::Style& base, FontSet& fonts,
                          int wrapWidth, Align align);

  int width = 0;
  int height = 0;
  std::vector<Run> runs;
};

}  // namespace rovane
