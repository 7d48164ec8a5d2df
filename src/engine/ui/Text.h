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
  // Drawn smaller, down to kSmallestFitShare of its size, when it would not fit inside its
  // rectangle less a margin: a caption stays inside its button in every language.
  bool shrinkToFit = false;
  static constexpr float kSmallestFitShare = 0.4f;
};

}  // namespace rovane
