#pragma once

#include <string>

#include "game/base/GameEnums.h"

namespace rovane {

// One day of the sign-in calendar; which amount field counts depends on the reward type.
struct DailyRewardDBData {
  int id = 0;
  RewardType rewardtype = RewardType::Gold;
  int rewardcount = 0;  // diamonds
  int rewardtime = 0;   // hours of board output paid as gold
  int boxid = 0;        // box opened for free
  std::string desc;     // Chinese
  std::string descen;   // every other language
};

}  // namespace rovane
