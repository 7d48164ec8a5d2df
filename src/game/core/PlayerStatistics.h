#pragma once

#include <map>
#include <string>

#include "game/base/BigNumber.h"
#include "game/base/GameEnums.h"
#include "game/core/ProfileContext.h"

namespace rovane {

// What the player has done so far, for the statistics panel: counted by the operations where each
// thing happens and stored with the profile. The counts of every second (play time, gold, merges,
// forged pieces) are written when the game saves, like gold; the rare ones at once.
class PlayerStatistics {
 public:
  explicit PlayerStatistics(const ProfileContext& context) : context_(context) {}

  void Load();
  // The counts written when the game saves; the gold earned is written with the gold (SaveGoldEarned).
  void Save();
  void SaveGoldEarned();
  // What an operation's batch stores before the counts take it: `more` gold earned, a rebirth, the
  // offline seconds paid.
  void WriteGoldEarned(const BigNumber& more) const;
  void WriteRebirth() const;
  void WriteOfflinePaid(int seconds) const;

  void AddPlayTime(double seconds);
  void AddGoldEarned(const BigNumber& amount);
  void CountMerge();
  void CountForged();
  // A piece of `id` reached in the level of `type`; stored at once when it is the highest yet.
  void ReachPiece(EquipmentType type, int id);
  // Counts a rebirth and starts this rebirth's gold from nothing; stored at once.
  void CountRebirth();
  void CountAdWatched();
  void AddOfflinePaid(int seconds);

  long long PlayTimeSeconds() const { return static_cast<long long>(playTime_); }
  int HighestPiece(EquipmentType type) const;

  BigNumber goldEarnedTotal;
  BigNumber goldEarnedThisRebirth;
  int merges = 0;
  int piecesForged = 0;
  std::map<EquipmentType, int> highestPiece;
  int rebirths = 0;
  int adsWatched = 0;
  int offlineSecondsPaid = 0;

 private:
  // Whole seconds are stored; the fraction carries over within the run.
  double playTime_ = 0.0;
  ProfileContext context_;
};

}  // namespace rovane
