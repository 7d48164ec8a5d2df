#include "game/ui/rewards/RovAchievementUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/RovRedPontManager.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/rewards/RovAchievementItem.h"

namespace rovane {

void RovAchievementUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
}

void RovAchievementUI::Show() {
  BasePanelV2::Show();
  titleText->text = PanelSupport::Localized("achTitle");
  std::size_t k = 0;
  for (const auto& record : RovAchievementManager::Instance().playerAchDataList) {
    // A record without a row has nothing to show or claim.
    if (record->dataBase == nullptr) continue;
    if (k >= achItemList_.size()) {
      const std::vector<GameObject*>& rows = itemRoot->children();
      GameObject& parent = k < rows.size() ? *rows[k] : *itemRoot;
      achItemList_.push_back(Util::CreateItem<RovAchievementItem>(itemTemplate, parent));
    }
    achItemList_[k++]->Init(*record);
  }
}

void RovAchievementUI::Hide() {
  BasePanelV2::Hide();
  RovRedPontManager::Instance().UpdateAch();
}

}  // namespace rovane
