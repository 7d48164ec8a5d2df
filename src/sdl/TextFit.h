#pragma once

#include "engine/physics/Rect2D.h"
#include "engine/ui/UIDrawItem.h"
#include "sdl/TextLayout.h"

namespace rovane {

class FontSet;

// How a UI text lies in its rectangle as the renderer draws it: wrapped to the rectangle's width,
// shrunk (Text::shrinkToFit) to the largest size that fits, aligned inside it. What the screen
// checks measure texts by.
struct TextFit {
  // A caption that shrinks to fit keeps this share of its rectangle's shorter side clear at either end.
  static constexpr float kFitMarginShare = 0.08f;

  struct Placement {
    TextLayout::Align horizontal;
    float vertical;  // 0 top, 0.5 middle, 1 bottom: the share of the free height above the block
  };
  static Placement PlacementOf(Text::Alignment alignment);
  static float HorizontalShare(TextLayout::Align align);

  static TextFit Of(const UIDrawItem& item, FontSet& fonts);

  // The pixel size drawn: the item's own, or smaller when it shrank.
  int fontSize = 0;
  // The block of glyphs, in window pixels.
  int width = 0;
  int height = 0;
  Rect2D drawn;
  // Whether the block lies inside the rectangle (inside its margins, for a shrinking caption).
  bool fits = true;
};

}  // namespace rovane
