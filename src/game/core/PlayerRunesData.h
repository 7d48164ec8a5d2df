#pragma once

#include "game/core/ProfileContext.h"

namespace rovane {

struct RunesDBData;
class PlayerData;

// How many runes of one kind the player owns.
class PlayerRunesData {
 public:
  PlayerRunesData(const ProfileContext& context, PlayerData& profile) : context_(context), profile_(&profile) {}

  void Init(const RunesDBData& row);
  // Turns every whole `upgradecost` of these runes into one rune of the next id.
  void Upgrade();
  void AddRunes(int addCount);
  // Takes `useCount` runes if there are that many; reports whether it did.
  bool UseRunes(int useCount);
  void SaveRunesCount();

  int count = 0;
  const RunesDBData* dbData = nullptr;

 private:
  ProfileContext context_;
  PlayerData* profile_;
};

}  // namespace rovane
