#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace rovane {

// The rich-text subset of UI texts: <size=N>…</size>, <color=#RRGGBB[AA]>…</color>, <b>…</b>,
// <link=N>…</link> (a clickable range, numbered by its owner) and '\n' for line breaks. Tags nest; a tag that is
// unknown, malformed or closes nothing open shows as it is written, as players would otherwise lose text.
class RichText {
 public:
  static constexpr int kNoLink = -1;

  // A clickable range of a text, in bytes of its UTF-8, drawn in its colour.
  struct Link {
    std::size_t start = 0;
    std::size_t length = 0;
    Color color;
  };
  struct Style {
    int fontSize = 0;  // pixels
    Color color;
    bool bold = false;
    int link = kNoLink;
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
  // `text` with each link wrapped in <link=i><color=…>…</color></link>, i its place in `links`. A
  // link that is empty, runs past the text or overlaps one before it in the text is left out.
  static std::string Linked(std::string_view text, const std::vector<Link>& links);
};

}  // namespace rovane
