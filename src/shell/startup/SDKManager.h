#pragma once

#include <optional>
#include <vector>

#include "engine/core/Singleton.h"
#include "shell/ads/AdConsent.h"
#include "shell/ads/RewardVideoCallBack.h"
#include "shell/startup/EADType.h"

namespace rovane {

// The older SDK manager beside SDKManagerV2, which the game does not call. Its start waits for the
// privacy consent, then only marks the enabled networks with an empty child object each; its ad
// operations choose the next network of their rotation list, show nothing and never pay.
class SDKManager : public Singleton<SDKManager> {
 public:
  bool Admob = false;
  bool AdmobTest = false;
  bool Umeng = false;
  bool TopOn = false;
  bool Game4399 = false;
  // The networks each kind of ad rotates through, and where each rotation stands.
  std::vector<EADType> rewardVideoList = {EADType::TopOn, EADType::Admob};
  int rewardVideoIndex = 0;
  std::vector<EADType> interList = {EADType::TopOn, EADType::Admob};
  int interIndex = 0;
  RewardVideoCallBack rewardVideoCallBack;
  bool interFullScreen = false;
  // The same consent gate as SDKManagerV2's; without one nobody is asked.
  ConsentGate consentGate = [](const StartSdks& start) { start(AdConsent::Unknown); };

  void InitSDKManager();
  // The network the request went to; none when its rotation list is empty.
  std::optional<EADType> LoadRewardVideo();
  // Keeps `callback` as the pending one; it is never called, as no network shows anything.
  std::optional<EADType> ShowRewardVideo(RewardVideoCallBack callback);
  bool RewardVideoIsReady() const { return true; }
  std::optional<EADType> LoadInterAd();
  std::optional<EADType> ShowInterAd(bool fullScreen);

 private:
  void InitSdk();
  // The entry at the rotation's index (back to the first after the last), and the index moved on.
  static std::optional<EADType> Next(const std::vector<EADType>& list, int& index);
  void AddNetwork(bool enabled, const char* name);
};

}  // namespace rovane
