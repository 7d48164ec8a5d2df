#pragma once

#include "engine/core/Component.h"

namespace rovane {

class SpriteRenderer;

// The small icon of one rune socket on a board slot.
class SlotRuneItem : public Component {
 public:
  explicit SlotRuneItem(SpriteRenderer& sprite) : runeSprite(&sprite) {}

  // Hides the icon for an empty socket (an id of 0 or less).
  void Show(int runeId);

  SpriteRenderer* runeSprite;
};

}  // namespace rovane
