#include "shell/ads/TopOnSDK.h"

#include "engine/log/Log.h"
#include "framework/localization/Localization.h"
#include "framework/ui/UIManager.h"
#include "shell/ads/AdTips.h"
#include "shell/ads/SimulatedAdNetwork.h"
#include "shell/ads/TopOnInter.h"
#include "shell/ads/TopOnRewardVideo.h"
#include "shell/config/SDKDataV2.h"

namespace rovane {

void TopOnSDK::InitTopOn(const SDKDataV2& data, const std::string& channel, bool debug, AdConsent consent) {
  appId = data.topOnAndroidAppId;
  appKey = data.topOnAndroidAppKey;
  interId = data.topOnAndroidInterPlacementId;
  rewardVideoId = data.topOnAndroidRewardVideoPlacementId;
  Log::Info("TopOn appId " + appId + " appKey " + SDKDataV2::Redacted(appKey) + " interId " + interId +
            " rewardVideoId " + rewardVideoId);
  if (network == nullptr) {
    Log::Error("TopOn: no ad network to start");
    return;
  }
  network->SetChannel(channel);
  network->SetSubChannel(kSubChannel);
  network->SetCustomData({{kCustomKey, kCustomValue}});
  network->SetDebug(debug);
  network->SetConsent(consent);
  Log::Info(std::string("TopOn consent: ") + AdConsentName(network->consent()));
  network->Init(appId, appKey, [](const AdEvent& event) {
    if (event.kind == AdEventKind::InitSucceeded) {
      Log::Info("TopOn init succeeded");
    } else {
      Log::Error("TopOn init failed: " + event.message);
    }
  });
  if (inter != nullptr) inter->Init(interId, scenarioId);
  if (rewardVideo != nullptr) rewardVideo->Init(rewardVideoId, scenarioId);
}

void TopOnSDK::LoadRewardVideo() {
  if (rewardVideo != nullptr && !rewardVideo->IsReady()) rewardVideo->LoadRewardVideo();
}

void TopOnSDK::ShowRewardVideo(RewardVideoCallBack callBack) {
  if (rewardVideo != nullptr && rewardVideo->IsReady()) {
    rewardVideo->isGetReward = false;
    rewardVideo->ShowRewardVideo(std::move(callBack));
    return;
  }
  LoadRewardVideo();
  UIManager::Instance().ShowFlyTip(AdTips::NotReady(Localization::Instance().curLanguage), AdTips::kSeconds);
}

void TopOnSDK::LoadInter() {
  if (inter != nullptr && !inter->IsReady()) inter->LoadInter();
}

void TopOnSDK::ShowInter() {
  if (inter != nullptr) inter->ShowInter();
}

}  // namespace rovane
