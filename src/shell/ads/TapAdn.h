#pragma once

#include <string>
#include <thread>

#include "engine/core/Singleton.h"
#include "shell/ads/RewardVideoCallBack.h"

namespace rovane {

struct SDKDataV2;

// The TapTap ad adapter. It reads its identifiers and keeps the callback of a show, but drives no
// network: nothing is ever shown or paid.
class TapAdn : public Singleton<TapAdn> {
 public:
  int mediaId = 0;
  std::string mediaName;
  std::string mediaKey;
  std::string clientId;
  int rewardId = 0;
  int interId = 0;
  int splashId = 0;
  RewardVideoCallBack rewardVideoCallBack;
  // The main thread, recorded when the adapter is created.
  std::thread::id mainThreadId;

  void Awake() override { mainThreadId = std::this_thread::get_id(); }
  void Init(const SDKDataV2& data);
  void LoadRewardVideo() {}
  void LoadInterstitialAd() {}
  void ShowRewardVideoAd(RewardVideoCallBack callBack) { rewardVideoCallBack = std::move(callBack); }
  void ShowInterstitialAd() {}
  void RequestPermissionIfNecessary() {}
};

}  // namespace rovane
