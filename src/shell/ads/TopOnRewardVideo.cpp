#include "shell/ads/TopOnRewardVideo.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/localization/Localization.h"
#include "framework/ui/UIManager.h"
#include "shell/ads/AdTips.h"
#include "shell/ads/SimulatedAdNetwork.h"

namespace rovane {

void TopOnRewardVideo::Start() { Subscribe(); }

void TopOnRewardVideo::OnDestroy() {
  if (network != nullptr && handoff_) network->SetRewardedListener(nullptr);
  handoff_.reset();
}

void TopOnRewardVideo::Init(const std::string& placement, const std::string& scenario) {
  placementId = placement;
  scenarioId = scenario;
  Subscribe();
}

void TopOnRewardVideo::Subscribe() {
  // Start and Init both call this; a set handoff_ keeps the listener from being registered twice.
  if (network == nullptr || handoff_) return;
  handoff_ = std::make_unique<MainThreadHandoff>(runtime().mainThread());
  network->SetRewardedListener(handoff_->Wrap([this](const AdEvent& event) { OnEvent(event); }));
}

void TopOnRewardVideo::LoadRewardVideo() {
  if (network == nullptr) return;
  Log::Info("TopOnRewardVideo load " + placementId);
  network->LoadRewardedVideo(placementId);
}

bool TopOnRewardVideo::IsReady() const {
  const bool ready = network != nullptr && network->RewardedVideoReady(placementId);
  Log::Info("TopOnRewardVideo " + placementId + " ready: " + (ready ? "true" : "false"));
  return ready;
}

void TopOnRewardVideo::ShowRewardVideo(RewardVideoCallBack callBack) {
  // isGetReward is not touched here: TopOnSDK::ShowRewardVideo clears it just before calling, and
  // any other caller has to do the same.
  rewardCallBack = std::move(callBack);
  if (network != nullptr) network->ShowRewardedVideo(placementId);
  isPlaying = true;
}

void TopOnRewardVideo::OnEvent(const AdEvent& event) {
  std::string line = std::string("TopOnRewardVideo ") + AdEventName(event.kind) + " " + event.placementId;
  if (event.errorCode != 0) line += " code " + std::to_string(event.errorCode) + " " + event.message;
  if (event.errorCode != 0) {
    Log::Error(line);
  } else {
    Log::Info(line);
  }
  switch (event.kind) {
    case AdEventKind::Reward:
      isGetReward = true;
      break;
    case AdEventKind::Closed:
      OnClosed();
      break;
    case AdEventKind::Loaded:
      isPlaying = false;
      break;
    case AdEventKind::ShowFailed:
      OnShowFailed();
      break;
    default:
      break;
  }
}

// The stored callback is taken on the first close, so a repeated close event pays nothing.
void TopOnRewardVideo::OnClosed() {
  isPlaying = false;
  RewardVideoCallBack callBack = std::exchange(rewardCallBack, nullptr);
  if (!callBack) return;
  if (isGetReward) {
    callBack();
    return;
  }
  UIManager::Instance().ShowFlyTip(AdTips::ClosedEarly(), AdTips::kSeconds);
}

void TopOnRewardVideo::OnShowFailed() {
  isPlaying = false;
  if (!std::exchange(rewardCallBack, nullptr)) return;
  UIManager::Instance().ShowFlyTip(AdTips::ShowFailed(), AdTips::kSeconds);
}

}  // namespace rovane
