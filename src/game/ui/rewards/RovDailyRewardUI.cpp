#include "game/ui/rewards/RovDailyRewardUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "game/core/RovDataManager.h"
#include "game/core/RovRedPontManager.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/rewards/RovDailyRewardUIItem.h"

namespace rovane {

void RovDailyRewardUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
}

void RovDailyRewardUI::Show() {
  BasePanelV2::Show();
  UpdateItemList();
  UpdateText();
}

void RovDailyRewardUI::Hide() {
  BasePanelV2::Hide();
  RovRedPontManager::Instance().UpdateDailyReward();
}

void RovDailyRewardUI::UpdateItemList() {
  const auto& rows = RovDataManager::Instance().tables().dailyRewardDB.dataList;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (k >= itemList_.size()) {
      const std::vector<GameObject*>& cells = gridTsf->children();
      GameObject& parent = k < cells.size() ? *cells[k] : *gridTsf;
      itemList_.push_back(Util::CreateItem<RovDailyRewardUIItem>(itemTemplate, parent));
    }
    itemList_[k]->Init(rows[k], *this);
  }
}

void RovDailyRewardUI::UpdateText() {
  titleText->text = PanelSupport::Localized("dailyRewardTitle");
  tipText->text = PanelSupport::Localized("dailyRewardTip");
}

}  // namespace rovane
