#pragma once

#include <memory>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/core/AchievementPlayerData.h"

namespace rovane {

// Owns the achievement records, one per counter type; everything in the game counts through it.
class RovAchievementManager : public Singleton<RovAchievementManager> {
 public:
  void InitAchievement();
  void AddAchValue(int intValue, AchType at);
  void AddAchValue(const BigNumber& anValue, AchType at);
  void SaveAchValue();

  std::vector<std::unique_ptr<AchievementPlayerData>> playerAchDataList;
};

}  // namespace rovane
