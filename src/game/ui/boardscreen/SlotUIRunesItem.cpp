#include "game/ui/boardscreen/SlotUIRunesItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/RovTool.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/collection/RovRunesUI.h"

namespace rovane {

void SlotUIRunesItem::ShowItem(int id, int index) {
  if (!wired_) {
    wired_ = true;
    btn->onClick.Subscribe([this] {
      if (RovRunesUI* panel = RovUIManager::Instance().runesUI) panel->Show(runeIndex, runeId);
    });
  }
  runeId = id;
  runeIndex = index;
  gameObject().SetActive(true);
  runeIcon->gameObject().SetActive(id > 0);
  if (id > 0) runeIcon->sprite = RovTool::Instance().GetRuneIcon(id);
}

}  // namespace rovane
