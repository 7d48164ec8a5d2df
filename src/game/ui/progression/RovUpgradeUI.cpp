#include "game/ui/progression/RovUpgradeUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "game/core/PlayerData.h"
#include "game/core/RovRedPontManager.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/progression/RovUpgradeUIItem.h"

namespace rovane {

void RovUpgradeUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
}

void RovUpgradeUI::Show() {
  BasePanelV2::Show();
  UpdateItemList();
  titleText->text = PanelSupport::Localized("upTitle");
}

void RovUpgradeUI::Hide() {
  BasePanelV2::Hide();
  RovRedPontManager::Instance().UpdateUpgrade();
}

void RovUpgradeUI::UpdateItemList() {
  auto& upgrades = PanelSupport::Player().upgradeStanardDataList;
  for (std::size_t k = 0; k < upgrades.size(); ++k) {
    if (k >= upItemList_.size()) {
      const std::vector<GameObject*>& rows = gridTsf->children();
      GameObject& parent = k < rows.size() ? *rows[k] : *gridTsf;
      upItemList_.push_back(Util::CreateItem<RovUpgradeUIItem>(itemTemplate, parent));
    }
    upItemList_[k]->Init(*upgrades[k], *this);
  }
}

void RovUpgradeUI::UpdateOtherItemCost() {
  for (RovUpgradeUIItem* item : upItemList_) item->UpdateCostText();
}

}  // namespace rovane
