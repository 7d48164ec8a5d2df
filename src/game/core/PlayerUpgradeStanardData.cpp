/*
 * Turns an upgrade's level into its price and its effect, and pushes the effect into the profile.
 * Only the level is stored: Init replays the price and effect from the table's base values up to
 * that level, and Upgrade then moves both on by one step. Upgrade checks neither gold nor the
 * maximum level, so both are up to its caller.
 */
#include "game/core/PlayerUpgradeStanardData.h"

#include <cmath>
#include <string>

#include "engine/store/SettingsStore.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/StoredRange.h"
#include "game/db/UpgradeStanardDBData.h"

namespace rovane {

namespace {

constexpr int kIdDecimals = 2;      // equipment level and forge interval
constexpr int kChanceDecimals = 4;  // the three chances, kept as fractions
constexpr float kPercent = 100.0f;

// Nearest value with `decimals` decimals, halves to even, in double precision.
float RoundHalfEven(float value, int decimals) {
  // Under the default rounding mode nearbyint takes halves to the even neighbour: 0.125 with 2
  // decimals becomes 12.5, then 12, then 0.12.
  const double scale = std::pow(10.0, decimals);
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

}  // namespace

void PlayerUpgradeStanardData::Init(const UpgradeStanardDBData& db, EquipmentType et) {
  dbData = &db;
  const std::string key = PlayerKeys::UpgradeLevel(db.id, et);
  level = HoldStoredInRange(key, context_.store->GetInt(key, 1), 1, db.maxlevel);
  isMaxLevel = level >= db.maxlevel;
  costAddMulti_ = db.costaddmulti;
  InitUpgradeCost();
  InitEffectValue();
}

void PlayerUpgradeStanardData::InitUpgradeCost() {
  upgradeCost = BigNumber::Parse(dbData->baseupgradecost);
  // The base price belongs to level 1, so level 4 multiplies it three times, the same steps three
  // purchases would take.
  for (int l = 1; l < level; ++l) UpdateCostAddMulti();
}

void PlayerUpgradeStanardData::UpdateCostAddMulti() { upgradeCost = upgradeCost * costAddMulti_; }

void PlayerUpgradeStanardData::InitEffectValue() {
  effectValue = dbData->baseeffectvalue;
  for (int l = 1; l < level; ++l) effectValue += dbData->effectvalueadd;
  UpdateEffectValue();
}

void PlayerUpgradeStanardData::UpdateEffectValue() {
  switch (dbData->upgradetype) {
    case UpgradeType::EquipmentLevel: {
      effectValue = RoundHalfEven(effectValue, kIdDecimals);
      // Rounding must come before the ceiling: a sum that drifted to 3.0000002 would otherwise
      // give piece 4 instead of 3.
      const int id = static_cast<int>(std::ceil(effectValue));
      profile_->UpdateEquipmentId(id);
      profile_->UpdateMaxEquipmentId(id, false);
      break;
    }
    case UpgradeType::NewEquipmentTIme:
      effectValue = RoundHalfEven(effectValue, kIdDecimals);
      profile_->spawnTime = effectValue;
      break;
    case UpgradeType::Diamond:
      effectValue = RoundHalfEven(effectValue, kChanceDecimals);
      // The effect stays a fraction here while the profile gets a percentage, so 0.05 arrives as
      // 5.
      profile_->mergeAddDiamondChance = effectValue * kPercent;
      break;
    case UpgradeType::Double:
      effectValue = RoundHalfEven(effectValue, kChanceDecimals);
      profile_->doubleForgeChance = effectValue * kPercent;
      break;
    case UpgradeType::NBEquipment:
      effectValue = RoundHalfEven(effectValue, kChanceDecimals);
      profile_->nbForgeChance = effectValue * kPercent;
      break;
  }
}

void PlayerUpgradeStanardData::Upgrade() {
  level += 1;
  UpdateCostAddMulti();
  effectValue += dbData->effectvalueadd;
  UpdateEffectValue();
  isMaxLevel = level >= dbData->maxlevel;
  // Init builds this key from the type it was given, but here it comes from the profile's current
  // type, so the record has to belong to that type for the level to be found again.
  context_.store->SetInt(PlayerKeys::UpgradeLevel(dbData->id, profile_->curEquipmentType), level);
  context_.achievements->AddAchValue(1, AchType::BuyUpgrades);
}

}  // namespace rovane
