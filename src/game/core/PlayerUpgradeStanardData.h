#pragma once

#include "game/base/BigNumber.h"
#include "game/base/GameEnums.h"
#include "game/core/ProfileContext.h"

namespace rovane {

struct UpgradeStanardDBData;
class PlayerData;

// One gold upgrade of the current equipment type: its level, the price of the next level and the
// effect it applies to the profile.
class PlayerUpgradeStanardData {
 public:
  PlayerUpgradeStanardData(const ProfileContext& context, PlayerData& profile)
      : context_(context), profile_(&profile) {}

  void Init(const UpgradeStanardDBData& db, EquipmentType et);
  // Buys one level; the caller has already taken the gold.
  void Upgrade();
  void UpdateCostAddMulti();
  void InitUpgradeCost();
  void InitEffectValue();
  // Rounds the effect for its type and applies it to the profile.
  void UpdateEffectValue();

  int level = 1;
  const UpgradeStanardDBData* dbData = nullptr;
  float effectValue = 0.0f;
  BigNumber upgradeCost;
  bool isMaxLevel = false;

 private:
  ProfileContext context_;
  PlayerData* profile_;
  float costAddMulti_ = 1.0f;
};

}  // namespace rovane
