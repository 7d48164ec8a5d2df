#pragma once

#include <functional>

#include "engine/core/Singleton.h"

namespace rovane {

class RectTransform;

// The mini-game platform glue. Nothing starts it; it only keeps the reward callback of a request.
class DuloMiniGameSDK : public Singleton<DuloMiniGameSDK> {
 public:
  using RewardVideoCallBack = std::function<void()>;

  RectTransform* uiRootRoot = nullptr;
  RectTransform* uiRoot = nullptr;
  RewardVideoCallBack rewardCB;
  bool miniGameAd = false;

  void ShowRewardAd(RewardVideoCallBack callback) {
    if (miniGameAd) rewardCB = std::move(callback);
  }
  void SetOrientation() {}
  void InitAd() {}
  void SetEnableDebug() {}
  void InitLanguage() {}
  void InitTopUIPos() {}
  void InitPlatform() {}
};

}  // namespace rovane
