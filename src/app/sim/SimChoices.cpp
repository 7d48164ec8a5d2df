#include "app/sim/SimChoices.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "game/core/PlayerData.h"

namespace rovane {

namespace {

constexpr double kPercent = 100.0;

}  // namespace

double SimChoices::OutputOf(const Forge& forge, int id) {
  if (forge.output.empty()) return 0.0;
  const int clamped = std::clamp(id, 1, static_cast<int>(forge.output.size()));
  return forge.output[static_cast<std::size_t>(clamped - 1)];
}

double SimChoices::ForgeRate(const Forge& forge, float spawnTime, float doubleChance, float nbChance, int curId) {
  // The forge timer is due after the spawn time, then forges on the next tick.
  const double ticksPerForge = std::ceil(spawnTime) + 1.0;
  const double higher = curId < forge.maxId ? std::min(1.0, nbChance / kPercent) : 0.0;
  const double piece = (1.0 - higher) * OutputOf(forge, curId) + higher * OutputOf(forge, curId + 1);
  const double pieces = 1.0 + std::min(1.0, doubleChance / kPercent);
  return pieces * piece / ticksPerForge;
}

double SimChoices::Gain(const Forge& forge, const Upgrade& upgrade) {
  const double now = ForgeRate(forge, forge.spawnTime, forge.doubleChance, forge.nbChance, forge.curId);
  switch (upgrade.type) {
    case UpgradeType::EquipmentLevel: {
      const int next = std::min(forge.maxId, static_cast<int>(std::ceil(upgrade.effectNext)));
      if (next <= forge.curId) return 0.0;
      // Every piece below the new forged id is lifted to it at once.
      double lift = 0.0;
      for (const int id : forge.boardIds) {
        if (id > 0 && id < next) lift += OutputOf(forge, next) - OutputOf(forge, id);
      }
      const double after = ForgeRate(forge, forge.spawnTime, forge.doubleChance, forge.nbChance, next);
      return lift + (after - now) * kGainHorizonSeconds;
    }
    case UpgradeType::NewEquipmentTIme: {
      const double after = ForgeRate(forge, upgrade.effectNext, forge.doubleChance, forge.nbChance, forge.curId);
      return (after - now) * kGainHorizonSeconds;
    }
    case UpgradeType::Double: {
      const auto chance = static_cast<float>(upgrade.effectNext * kPercent);
      const double after = ForgeRate(forge, forge.spawnTime, chance, forge.nbChance, forge.curId);
      return (after - now) * kGainHorizonSeconds;
    }
    case UpgradeType::NBEquipment: {
      const auto chance = static_cast<float>(upgrade.effectNext * kPercent);
      const double after = ForgeRate(forge, forge.spawnTime, forge.doubleChance, chance, forge.curId);
      return (after - now) * kGainHorizonSeconds;
    }
    case UpgradeType::Diamond: {
      // Nearly every forged piece ends in a merge sooner or later.
      const double forgesPerSecond =
          (1.0 + std::min(1.0, forge.doubleChance / kPercent)) / (std::ceil(forge.spawnTime) + 1.0);
      const double extraChance = static_cast<double>(upgrade.effectNext - upgrade.effectNow);
      return extraChance * forgesPerSecond * forge.outputPerSecond * kDiamondWorthSeconds;
    }
  }
  return 0.0;
}

std::optional<std::size_t> SimChoices::SoonestPayback(const std::vector<Option>& options, double gold, double output) {
  std::optional<std::size_t> best;
  double bestSeconds = std::numeric_limits<double>::infinity();
  for (std::size_t k = 0; k < options.size(); ++k) {
    const Option& option = options[k];
    if (option.gain <= 0.0) continue;
    const double missing = std::max(0.0, option.cost - gold);
    double wait = 0.0;
    if (missing > 0.0) wait = output > 0.0 ? missing / output : std::numeric_limits<double>::infinity();
    const double seconds = wait + option.cost / option.gain;
    if (seconds < bestSeconds) {
      bestSeconds = seconds;
      best = k;
    }
  }
  return best;
}

bool SimChoices::RebirthPays(const Rebirth& state) {
  if (state.waitingStones < PlayerData::kPrestigeMinStones) return false;
  // At the end of the last level staying gains nothing more.
  if (!std::isfinite(state.secondsToNext)) return true;
  const double perStone = PlayerData::kPrestigeProfitPerStone;
  const double before = 1.0 + perStone * state.ownedStones;
  const double after = 1.0 + perStone * (state.ownedStones + state.waitingStones);
  // Staying reaches the next step after secondsToNext; the new run gets there after replaying this
  // one and then that step, both sped up by the stones.
  const double again = (state.runSeconds + state.secondsToNext) * before / after;
  return again < state.secondsToNext;
}

std::vector<std::pair<int, int>> SimChoices::FindMerges(const std::vector<int>& ids, int maxId) {
  std::map<int, std::vector<int>> slotsById;
  for (std::size_t slot = 0; slot < ids.size(); ++slot) {
    const int id = ids[slot];
    if (id > 0 && id < maxId) slotsById[id].push_back(static_cast<int>(slot));
  }
  std::vector<std::pair<int, int>> merges;
  for (const auto& [id, slots] : slotsById) {
    // The piece in the higher slot moves onto the lower one, so the low slots stay filled.
    for (std::size_t k = 0; k + 1 < slots.size(); k += 2) merges.emplace_back(slots[k + 1], slots[k]);
  }
  return merges;
}

bool SimChoices::DeadEnd(const std::vector<int>& ids, int maxId, bool levelComplete, int waitingStones) {
  if (std::any_of(ids.begin(), ids.end(), [](int id) { return id <= 0; })) return false;
  if (!FindMerges(ids, maxId).empty()) return false;
  return !levelComplete && waitingStones < PlayerData::kPrestigeMinStones;
}

}  // namespace rovane
