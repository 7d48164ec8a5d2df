#pragma once

#include <string>

#include "game/base/GameEnums.h"

namespace rovane {

// One level of one achievement: the target to reach and the diamonds it pays.
struct AchievementDBData {
  int id = 0;
  AchType achtype = AchType::EarnGold;
  std::string achname;  // format text; "{0}" receives the target
  int achlevel = 0;
  int maxlevel = 0;
  std::string rewardcount;  // big-number text, parsed where it is read
  std::string targetvalue;  // big-number text
  AchCountMethod achcountmethod = AchCountMethod::Reset;
};

}  // namespace rovane
