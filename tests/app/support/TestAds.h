#pragma once

#include <functional>

#include "game/ui/RewardedAdSeam.h"

namespace rovane {

// Rewarded advertisements that either pay at once or never complete, counting what was asked.
class TestAds : public RewardedAdSeam {
 public:
  void ShowRewardVideo(const std::function<void()>& onRewarded) override {
    ++requests;
    if (pays) onRewarded();
  }
  void LoadRewardVideo() override { ++loads; }

  bool pays = true;
  int requests = 0;
  int loads = 0;
};

}  // namespace rovane
