#pragma once

#include "game/base/BigNumber.h"
#include "game/base/GameEnums.h"
#include "game/core/ProfileContext.h"

namespace rovane {

struct AchievementDBData;
class PlayerData;

// The player's progress on one achievement: its counter, current level and the last level claimed.
class AchievementPlayerData {
 public:
  AchievementPlayerData(const ProfileContext& context, PlayerData& profile) : context_(context), profile_(&profile) {}

  void InitPlayerAchData(AchType aType);
  // Fetches the row of the current level (past the last level: the last row).
  void UpdateAchData();
  // A record whose type has no rows is finished: it is never claimable and no list shows it.
  void UpdateAchState();
  void SaveCurAchValue();
  void AddCurAchValue(int value);
  void AddCurAchValue(const BigNumber& value);
  // Pays the current level's diamonds and moves on to the next level, if any; false, changing
  // nothing, unless the reward waits to be claimed. Its store side is WriteReward, which
  // PlayerPurchases::ClaimAchievement commits with the diamonds first.
  bool GetAchReward();
  // Writes the levels and counter that GetAchReward will leave.
  void WriteReward() const;

  const AchievementDBData* dataBase = nullptr;
  AchType achType = AchType::EarnGold;
  AchState achState = AchState::None;
  BigNumber valueAchTarget;
  BigNumber valueAchCur;
  BigNumber valueAchReward;
  int achCurLevel = 1;
  int achMaxLevel = 0;
  int achGetRewardLevel = 0;

 private:
  // The row of `level`; past the last level, the last row.
  const AchievementDBData* RowOf(int level) const;

  ProfileContext context_;
  PlayerData* profile_;
};

}  // namespace rovane
