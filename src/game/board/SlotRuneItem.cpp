/*
 * Shows or hides a rune socket's icon through its game object, looking up a sprite only for a
 * positive id.
 */
#include "game/board/SlotRuneItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/RovTool.h"

namespace rovane {

void SlotRuneItem::Show(int runeId) {
  GameObject& icon = runeSprite->gameObject();
  if (runeId <= 0) {
    icon.SetActive(false);
    return;
  }
  icon.SetActive(true);
  runeSprite->sprite = RovTool::Instance().GetRuneIcon(runeId);
}

}  // namespace rovane
