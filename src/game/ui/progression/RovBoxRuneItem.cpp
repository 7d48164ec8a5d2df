#include "game/ui/progression/RovBoxRuneItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/RovTool.h"

namespace rovane {

void RovBoxRuneItem::Show(int runeId) {
  if (runeId <= 0) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  runeIcon->sprite = RovTool::Instance().GetRuneIcon(runeId);
}

}  // namespace rovane
