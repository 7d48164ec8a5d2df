#pragma once

#include "game/base/BigNumber.h"

namespace rovane {

// What an absence earns: the seconds paid (after the free ones, up to the cap), the cap, and the
// gold and diamonds they come to.
struct OfflineReward {
  int rewardTime = 0;
  int maxRewardTime = 0;
  BigNumber gold;
  int diamonds = 0;
};

}  // namespace rovane
