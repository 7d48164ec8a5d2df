#pragma once

#include <functional>

#include "game/core/Seam.h"

namespace rovane {

// The rewarded advertisements that pay for the screens' extras.
class RewardedAdSeam : public Seam {
 public:
  // `onRewarded` runs at most once, only when the reward is earned.
  virtual void ShowRewardVideo(const std::function<void()>& /*onRewarded*/) {
    NotWired("rewarded ads", "ShowRewardVideo");
  }
  // Asks for an advertisement ahead of a screen that offers one.
  virtual void LoadRewardVideo() { NotWired("rewarded ads", "LoadRewardVideo"); }
};

}  // namespace rovane
