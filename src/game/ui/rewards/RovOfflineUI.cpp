#include "game/ui/rewards/RovOfflineUI.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "game/core/OfflineReward.h"
#include "game/core/RovRewardOfflineMan.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovUIManager.h"

namespace rovane {

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

}  // namespace

void RovOfflineUI::BtnEvent() {
  getBtn->onClick.Subscribe([this] { GetPress(); });
  doubleBtn->onClick.Subscribe([this] { DoublePress(); });
}

void RovOfflineUI::Show(const OfflineReward& reward) {
  Show();
  UpdateText();
  const int rTime = std::min(reward.rewardTime, reward.maxRewardTime);
  const int mTime = reward.maxRewardTime;
  const int days = rTime / kSecondsPerDay;
  const int hours = rTime % kSecondsPerDay / kSecondsPerHour;
  const int minutes = rTime % kSecondsPerDay % kSecondsPerHour / kSecondsPerMinute;
  rewardGoldCount = reward.gold;
  rewardDiamondCount = reward.diamonds;
  tipContentText->text = Localization::Instance().GetFormatString(
      "offlineContent", days, hours, minutes, mTime / kSecondsPerHour, mTime % kSecondsPerHour / kSecondsPerMinute);
  goldCountText->text = PanelSupport::Amount(rewardGoldCount);
  diamondCountText->text = std::to_string(rewardDiamondCount);
}

void RovOfflineUI::UpdateText() {
  titleText->text = PanelSupport::Localized("offlineTitle");
  getText->text = PanelSupport::Localized("offlineGet");
  get2Text->text = PanelSupport::Localized("offlineGet2");
}

void RovOfflineUI::Collect(bool doubled) {
  // The manager pays what it found due; the panel only shows it.
  if (const PurchaseResult collected = RovRewardOfflineMan::Instance().CollectReward(doubled); !collected.ok()) {
    PanelSupport::Refuse(collected);
    return;
  }
  Hide();
}

void RovOfflineUI::GetPress() {
  PanelSupport::PlayAudio(kClickSound);
  Collect(false);
}

void RovOfflineUI::DoublePress() {
  PanelSupport::PlayAudio(kClickSound);
  RovUIManager::Instance().rewardedAds().ShowRewardVideo([this] { Collect(true); });
}

}  // namespace rovane
