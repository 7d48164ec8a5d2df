#pragma once

#include <string>

#include "engine/core/Singleton.h"
#include "shell/ads/RewardVideoCallBack.h"

namespace rovane {

struct SDKDataV2;

// The AdMob adapter. It reads its identifiers but drives no network: nothing loads or shows, so a
// build routed to AdMob never pays a rewarded video.
class AdmobSDK : public Singleton<AdmobSDK> {
 public:
  static constexpr const char* kTestBannerID = "ca-app-pub-3940256099942544/6300978111";
  static constexpr const char* kTestInterstitialID = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* kTestRewardVideoID = "ca-app-pub-3940256099942544/5224354917";
  static constexpr const char* kTestNativeID = "ca-app-pub-3940256099942544/2247696110";

  bool admobTest = false;
  RewardVideoCallBack rewardVideoCallBack;
  bool isInterAdLoad = false;
  bool isRewardADLoad = false;
  std::string appID;
  std::string bannerID;
  std::string interstitialID;
  std::string rewardVideoID;
  std::string nativeID;

  void Awake() override;
  void InitAdmob(bool isTest);
  void InitAdmobID(const SDKDataV2& data);
  void ShowBanner() {}
  void HideBanner() {}
  void LoadInterAd() {}
  void ShowInterAd() {}
  bool InterAdIsReady() const { return false; }
  bool RewardVideoIsReady() const { return false; }
  void LoadRewardVideo();
  // Shows nothing: the callback is dropped and the pending one cleared.
  void ShowRewardVideo(const RewardVideoCallBack& callBack);
};

}  // namespace rovane
