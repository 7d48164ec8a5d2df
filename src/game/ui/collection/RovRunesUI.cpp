#include "game/ui/collection/RovRunesUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/boardscreen/RovSlotUI.h"
#include "game/ui/collection/RunesUIGroupItem.h"

namespace rovane {

void RovRunesUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
  upgradeAllBtn->onClick.Subscribe([this] { UpgradeAllPress(); });
  unassignBtn->onClick.Subscribe([this] { UnassignPress(); });
}

void RovRunesUI::Show(int rIndex, int rId) {
  curRuneIndex = rIndex;
  curRuneId = rId;
  BasePanelV2::Show();
  if (!isInit) {
    isInit = true;
    groupProfit->Init(RunesType::Profit, kProfitFirstId);
    groupHaste->Init(RunesType::Haste, kHasteFirstId);
    groupFortune->Init(RunesType::Fortune, kFortuneFirstId);
  } else {
    UpdateGroup();
  }
  titleText->text = PanelSupport::Localized("runesTitle");
  descText->text = PanelSupport::Localized("runesDesc");
  upgradeAllBtnText->text = PanelSupport::Localized("runesUpgradeAll");
  unassignBtnText->text = PanelSupport::Localized("runesUnassign");
  unassignBtn->gameObject().SetActive(curRuneId > 0);
}

void RovRunesUI::UpdateGroup() {
  groupFortune->UpdateCounts();
  groupHaste->UpdateCounts();
  groupProfit->UpdateCounts();
}

void RovRunesUI::UpgradeAllPress() {
  if (const PurchaseResult upgraded = PanelSupport::Purchases().UpgradeAllRunes(); !upgraded.ok()) {
    PanelSupport::Refuse(upgraded);
    return;
  }
  UpdateGroup();
}

void RovRunesUI::UnassignPress() {
  RovSlotUI* slot = RovUIManager::Instance().slotUI;
  if (slot == nullptr) return;
  if (const PurchaseResult unused = slot->UnuseRune(curRuneIndex); !unused.ok()) {
    PanelSupport::Refuse(unused);
    return;
  }
  Hide();
  slot->RefreshRunes();
}

}  // namespace rovane
