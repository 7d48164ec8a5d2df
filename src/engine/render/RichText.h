#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace rovane {

// The rich-text subset of UI texts: <size=N>…</size>, <color=#RRGGBB[AA]>…</color>, <b>…</b>, and
// '\n' for line breaks. Tags nest; a tag that is unknown, malformed or closes nothing open shows
// as it is written, as players would otherwise lose text.
class RichText {
 public:
  struct Style {
    int fontSize = 0;  // pixels
    Color color;
    bool bold = false;
    friend bool operator==(const Style&, const Style&) = default;
  };
  struct Span {
    std::string text;
    Style style;
    friend bool operator==(const Span&, const Span&) = default;
  };
  using Line = std::vector<Span>;

  // Lines of spans, none empty except that an empty line is an empty vector. `sizeScale` turns a
  // <size=N> value into pixels (the canvas's scale); with `rich` false every tag is plain text.
  static std::vector<Line> Parse(std::string_view text, const Style& base, bool rich, float sizeScale);
};

}  // namespace rovane
