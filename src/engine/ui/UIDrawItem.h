#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/physics/Rect2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace rovane {

class GameObject;

// One thing a renderer draws this frame, with everything already placed in window pixels.
struct UIDrawItem {
  // A world SpriteRenderer, a UI Image, or a text (UI Text or world TextMesh).
  enum class Kind { Sprite, Image, Text };

  Kind kind = Kind::Image;
  // Window pixels, origin at the top-left, y down (yMin is the top edge). A world text has no
  // measured width: its rectangle is a zero-width line through the text's centre.
  Rect2D rect;
  // An image without a sprite is a plain rectangle of its colour.
  std::shared_ptr<const Sprite> sprite;
  Color color;
  // Only the left part of the rectangle, and of the sprite, is drawn.
  float fillAmount = 1.0f;
  std::string text;
  // Window pixels.
  float fontSize = 0.0f;
  // Window pixels per unit of the text's own font size: what a rich-text <size=N> is scaled by.
  float fontScale = 1.0f;
  // A world text grown or shrunk by its object's scale: drawn at `fontSize` by stretching the
  // texture of `fontSize` / `stretch`, so a growing pop-up renders its text once, not once a frame.
  float stretch = 1.0f;
  // A ring of `outlineColor` this many window pixels wide around the glyphs (at `fontSize`); 0 for none.
  float outline = 0.0f;
  Color outlineColor;
  Text::Alignment alignment = Text::Alignment::MiddleCenter;
  bool richText = false;
  bool bold = false;
  // The UI text drawn, when it has links: the renderer tells it where they went.
  const Text* source = nullptr;
  // The text is drawn smaller where it would not fit inside its rectangle (Text::shrinkToFit).
  bool shrinkToFit = false;
  // The text lies over others on purpose (Text::overlay).
  bool overlay = false;
  // The object drawn, for checks that name what they found.
  const GameObject* object = nullptr;
};

}  // namespace rovane
