#include "shell/ads/TopOnSDK.h"

#include "engine/core/Runtime.h"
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
  // The network's answers come on its own thread: the handlers run on the main one.
  handoff_ = std::make_unique<MainThreadHandoff>(runtime().mainThread());
  network->RequestLocation(handoff_->Wrap([this](const AdEvent& event) { OnLocation(event); }));
  network->SetDownloadListener(handoff_->Wrap(&TopOnSDK::OnDownload));
  network->Init(appId, appKey, handoff_->Wrap(&TopOnSDK::OnInit));
  if (inter != nullptr) inter->Init(interId, scenarioId);
  if (rewardVideo != nullptr) rewardVideo->Init(rewardVideoId, scenarioId);
}

void TopOnSDK::OnDestroy() {
  if (network != nullptr && handoff_) network->SetDownloadListener(nullptr);
  handoff_.reset();
}

void TopOnSDK::OnInit(const AdEvent& event) {
  if (event.kind == AdEventKind::InitSucceeded) {
    Log::Info("TopOn init succeeded");
  } else {
    Log::Error("TopOn init failed: " + event.message);
  }
}

void TopOnSDK::OnLocation(const AdEvent& event) {
  const char* where = event.value == SimulatedAdNetwork::kLocationInEU      ? "in the EU"
                      : event.value == SimulatedAdNetwork::kLocationOutOfEU ? "outside the EU"
                                                                            : "unknown";
  Log::Info("TopOn user location " + std::to_string(event.value) + " (" + where + ", region \"" + event.message +
            "\")");
  // The game asked nobody (the store asks on this channel): the network asks a user in the EU itself.
  if (event.value != SimulatedAdNetwork::kLocationInEU || network == nullptr ||
      network->consent() != AdConsent::Unknown || !handoff_)
    return;
  network->ShowConsentDialog(handoff_->Wrap([this](const AdEvent& answer) { OnConsentAnswered(answer); }));
}

void TopOnSDK::OnConsentAnswered(const AdEvent& event) {
  const AdConsent consent = event.value != 0 ? AdConsent::Given : AdConsent::Refused;
  Log::Info(std::string("TopOn consent answered: ") + AdConsentName(consent));
  if (consentAnswered) consentAnswered(consent);
}

// The downloads of clicked ads are the network's own business: the adapter only tells the log.
void TopOnSDK::OnDownload(const AdEvent& event) {
  std::string line = std::string("TopOn ") + AdEventName(event.kind) + " " + event.placementId + " " +
                     std::to_string(event.value) + "%";
  if (event.kind == AdEventKind::DownloadFailed) {
    Log::Error(line + " code " + std::to_string(event.errorCode) + " " + event.message);
    return;
  }
  Log::Info(line);
}

void TopOnSDK::LoadRewardVideo() {
  // An ad that is already loaded is kept rather than requested again.
  if (rewardVideo != nullptr && !rewardVideo->IsReady()) rewardVideo->LoadRewardVideo();
}

void TopOnSDK::ShowRewardVideo(RewardVideoCallBack callBack) {
  if (rewardVideo != nullptr && rewardVideo->IsReady()) {
    rewardVideo->isGetReward = false;
    rewardVideo->ShowRewardVideo(std::move(callBack));
    return;
  }
  LoadRewardVideo();
  UIManager::Instance().ShowFlyTip(AdTips::NotReady(), AdTips::kSeconds);
}

void TopOnSDK::LoadInter() {
  if (inter != nullptr && !inter->IsReady()) inter->LoadInter();
}

void TopOnSDK::ShowInter() {
  if (inter != nullptr) inter->ShowInter();
}

}  // namespace rovane
