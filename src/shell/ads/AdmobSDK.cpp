/*
 * Holds the AdMob identifiers for the build. InitAdmob has to run before InitAdmobID, which reads
 * the test flag as it picks the ids; setting the flag later changes none of them.
 */
#include "shell/ads/AdmobSDK.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "shell/config/SDKDataV2.h"

namespace rovane {

void AdmobSDK::Awake() { runtime().DontDestroyOnLoad(gameObject()); }

void AdmobSDK::InitAdmob(bool isTest) { admobTest = isTest; }

void AdmobSDK::InitAdmobID(const SDKDataV2& data) {
  appID = data.admobAndroidAppID;
  bannerID = data.admobAndroidBannerID;
  interstitialID = data.admobAndroidInterstitialID;
  rewardVideoID = data.admobAndroidRewardVideoID;
  nativeID = data.admobAndroidNatieID;
  if (!admobTest) return;
  // Test mode replaces the four ad unit ids; appID keeps the configured value.
  bannerID = kTestBannerID;
  interstitialID = kTestInterstitialID;
  rewardVideoID = kTestRewardVideoID;
  nativeID = kTestNativeID;
}

void AdmobSDK::LoadRewardVideo() { Log::Info("Requesting Rewarded Ad."); }

void AdmobSDK::ShowRewardVideo(const RewardVideoCallBack& /*callBack*/) { rewardVideoCallBack = nullptr; }

}  // namespace rovane
