#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace rovane {

// A UI text in its rectangle: size, colour, alignment and the rich-text subset <size=N>…</size>,
// <color=#RRGGBB>…</color> and <b>…</b>; line breaks with '\n'; Chinese glyphs included.
class Text : public Graphic {
 public:
  enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };

  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 32;
  Alignment alignment = Alignment::MiddleCenter;
  bool richText = true;
  bool bold = false;
};

}  // namespace rovane
