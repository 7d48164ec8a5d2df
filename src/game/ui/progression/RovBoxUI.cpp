#include "game/ui/progression/RovBoxUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/RovRedPontManager.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/progression/RovBoxCountItem.h"
#include "game/ui/progression/RovBoxUIItem.h"

namespace rovane {

void RovBoxUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
  ad2DiamondBtn->onClick.Subscribe([this] { AdPress(); });
}

void RovBoxUI::Show() {
  BasePanelV2::Show();
  titleText->text = PanelSupport::Localized("boxTitle");
  ad2DiamondBtnText->text = PanelSupport::Localized("watchAd");
  ad2DiamondCountText->text = std::to_string(PlayerPurchases::kAdDiamondReward);
  UpdateBoxList();
  UpdateCountRewardItems();
  // The panel offers an ad for diamonds; nothing else loads the next one after an ad closes.
  RovUIManager::Instance().rewardedAds().LoadRewardVideo();
}

void RovBoxUI::Hide() {
  BasePanelV2::Hide();
  RovRedPontManager::Instance().UpdateBox();
}

void RovBoxUI::UpdateBoxList() {
  for (std::size_t k = 0; k < itemList.size(); ++k) itemList[k]->Init(static_cast<int>(k) + 1, *this);
}

void RovBoxUI::UpdateCountRewardItems() {
  countRewardItem1->Init(1);
  countRewardItem2->Init(2);
  countRewardItem3->Init(3);
}

void RovBoxUI::AdPress() {
  RovUIManager::Instance().rewardedAds().ShowRewardVideo([this] {
    if (const PurchaseResult earned = PanelSupport::Purchases().EarnDiamond(PlayerPurchases::kAdDiamondReward);
        !earned.ok()) {
      PanelSupport::Refuse(earned);
      return;
    }
    PanelSupport::PlayAudio("GetDiamond");
    UpdateBoxList();
  });
}

}  // namespace rovane
