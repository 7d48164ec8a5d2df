/*
 * Keeps the rotation of ad networks without showing ads: a request takes the next network from its
 * list, logs it and returns it. Loads and shows of the same kind advance one shared index, while
 * reward videos and interstitials rotate separately. InitSDKManager waits for the consent gate
 * before it creates the child objects.
 */
#include "shell/startup/SDKManager.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace rovane {

namespace {

std::optional<EADType> Logged(const char* what, std::optional<EADType> network) {
  Log::Info(std::string(what) + " on " + (network ? ADTypeName(*network) : "no network") + ": nothing is shown");
  return network;
}

}  // namespace

void SDKManager::InitSDKManager() {
  // The answer itself is not used; the gate just decides when InitSdk runs.
  consentGate([this](AdConsent) { InitSdk(); });
}

void SDKManager::InitSdk() {
  AddNetwork(Admob, "Admob");
  AddNetwork(Umeng, "Umeng");
  AddNetwork(TopOn, "TopOn");
  AddNetwork(Game4399, "Game4399");
  Log::Info("sdk manager init finish");
}

void SDKManager::AddNetwork(bool enabled, const char* name) {
  if (enabled) gameObject().scene().CreateObject(name, &gameObject());
}

std::optional<EADType> SDKManager::Next(const std::vector<EADType>& list, int& index) {
  if (list.empty()) return std::nullopt;
  // Resets on use, so a list shortened meanwhile or an index set out of range is harmless. With
  // TopOn and Admob the calls give TopOn, Admob, then index 2 wraps to 0 and TopOn again.
  if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
  return list[static_cast<std::size_t>(index++)];
}

std::optional<EADType> SDKManager::LoadRewardVideo() {
  return Logged("load reward video", Next(rewardVideoList, rewardVideoIndex));
}

std::optional<EADType> SDKManager::ShowRewardVideo(RewardVideoCallBack callback) {
  rewardVideoCallBack = std::move(callback);
  return Logged("show reward video", Next(rewardVideoList, rewardVideoIndex));
}

std::optional<EADType> SDKManager::LoadInterAd() { return Logged("load inter ad", Next(interList, interIndex)); }

std::optional<EADType> SDKManager::ShowInterAd(bool fullScreen) {
  interFullScreen = fullScreen;
  return Logged("show inter ad", Next(interList, interIndex));
}

}  // namespace rovane
