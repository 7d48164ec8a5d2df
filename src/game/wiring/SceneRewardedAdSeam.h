#pragma once

#include "engine/core/Component.h"
#include "game/ui/RewardedAdSeam.h"

namespace rovane {

// The screens' rewarded ads, paid through the app shell's one ad service.
class SceneRewardedAdSeam : public Component, public RewardedAdSeam {
 public:
  // The main screen offers an ad from its first frame (the merge unlock), so one is asked for once
  // the shell has started its SDKs in that frame.
  void Start() override;
  void ShowRewardVideo(const std::function<void()>& onRewarded) override;
  void LoadRewardVideo() override;
};

}  // namespace rovane
