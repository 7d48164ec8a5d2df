#pragma once

#include <string>
#include <vector>

#include "engine/physics/Rect2D.h"
#include "engine/render/RichText.h"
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

  // Where a link of `links` was drawn (one box per line it spans), in window pixels.
  struct LinkBox {
    int link = 0;
    Rect2D rect;
    std::string text;
  };

  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 32;
  Alignment alignment = Alignment::MiddleCenter;
  bool richText = true;
  bool bold = false;
  // Ranges of `text` drawn as links (rich text only); a clickable-text component owns them.
  std::vector<RichText::Link> links;
  // Written by the renderer each time it draws the text: what a click on it is matched against.
  mutable std::vector<LinkBox> shownLinks;
  // Drawn smaller, down to kSmallestFitShare of its size, when it would not fit inside its
  // rectangle less a margin: a caption stays inside its button in every language.
  bool shrinkToFit = false;
  static constexpr float kSmallestFitShare = 0.4f;
  // Drawn over other texts on purpose (a badge, a pop-up): the screen checks let it overlap them.
  bool overlay = false;
};

}  // namespace rovane
