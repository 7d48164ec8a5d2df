#include "game/core/PlayerStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/store/SettingsStore.h"
#include "game/core/PlayerKeys.h"
#include "game/core/StoredAmount.h"
#include "game/core/StoredRange.h"
#include "game/db/GameTables.h"

namespace rovane {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr std::string_view kNoGold = "0";

// A missing key counts as 0, and what is stored goes through the range 0 to the largest int.
int LoadCount(const SettingsStore& store, std::string_view key) {
  return HoldStoredInRange(key, store.GetInt(key, 0), 0, kIntMax);
}

// Counts stop at the largest int rather than wrap.
int Added(int count, int more) { return count > kIntMax - more ? kIntMax : count + more; }

}  // namespace

void PlayerStatistics::Load() {
  const SettingsStore& store = *context_.store;
  playTime_ = LoadCount(store, PlayerKeys::kStatPlayTime);
  goldEarnedTotal = StoredAmount::Load(store, PlayerKeys::kStatGoldTotal, kNoGold);
  goldEarnedThisRebirth = StoredAmount::Load(store, PlayerKeys::kStatGoldThisRebirth, kNoGold);
  merges = LoadCount(store, PlayerKeys::kStatMerges);
  piecesForged = LoadCount(store, PlayerKeys::kStatForged);
  rebirths = LoadCount(store, PlayerKeys::kStatRebirths);
  adsWatched = LoadCount(store, PlayerKeys::kStatAdsWatched);
  offlineSecondsPaid = LoadCount(store, PlayerKeys::kStatOfflinePaid);
  highestPiece.clear();
  for (const LevelDBData& level : context_.tables->levelDB.dataList) {
    const std::string key = PlayerKeys::StatHighestPiece(level.equipmenttype);
    // Each level row gets an entry even when nothing is stored; ReachPiece relies on that, because
    // it passes over a type without one.
    highestPiece[level.equipmenttype] = HoldStoredInRange(key, store.GetInt(key, 0), 0, level.maxequipmentid);
  }
}

void PlayerStatistics::Save() {
  SettingsStore& store = *context_.store;
  // The limit comes before the cast, since converting a double too large for an int is undefined.
  // The cast drops the fraction, so 12.9 is stored as 12.
  store.SetInt(PlayerKeys::kStatPlayTime, static_cast<int>(std::min<double>(playTime_, kIntMax)));
  store.SetInt(PlayerKeys::kStatMerges, merges);
  store.SetInt(PlayerKeys::kStatForged, piecesForged);
}

void PlayerStatistics::SaveGoldEarned() { WriteGoldEarned(BigNumber::zero()); }

void PlayerStatistics::WriteGoldEarned(const BigNumber& more) const {
  StoredAmount::Save(*context_.store, PlayerKeys::kStatGoldTotal, goldEarnedTotal + more);
  StoredAmount::Save(*context_.store, PlayerKeys::kStatGoldThisRebirth, goldEarnedThisRebirth + more);
}

void PlayerStatistics::WriteRebirth() const {
  context_.store->SetInt(PlayerKeys::kStatRebirths, Added(rebirths, 1));
  StoredAmount::Save(*context_.store, PlayerKeys::kStatGoldThisRebirth, BigNumber::zero());
}

void PlayerStatistics::WriteOfflinePaid(int seconds) const {
  context_.store->SetInt(PlayerKeys::kStatOfflinePaid, Added(offlineSecondsPaid, std::max(seconds, 0)));
}

void PlayerStatistics::AddPlayTime(double seconds) {
  // A single NaN or infinity would spoil the running total for good, so such steps are dropped
  // along with negative ones.
  if (seconds > 0.0 && std::isfinite(seconds)) playTime_ += seconds;
}

void PlayerStatistics::AddGoldEarned(const BigNumber& amount) {
  goldEarnedTotal += amount;
  goldEarnedThisRebirth += amount;
}

void PlayerStatistics::ReachPiece(EquipmentType type, int id) {
  // An equal or lower id changes nothing and costs no store write.
  const auto it = highestPiece.find(type);
  if (it == highestPiece.end() || it->second >= id) return;
  it->second = id;
  context_.store->SetInt(PlayerKeys::StatHighestPiece(type), id);
}

void PlayerStatistics::CountMerge() { merges = Added(merges, 1); }

void PlayerStatistics::CountForged() { piecesForged = Added(piecesForged, 1); }

void PlayerStatistics::CountRebirth() {
  rebirths = Added(rebirths, 1);
  goldEarnedThisRebirth = BigNumber::zero();
  context_.store->SetInt(PlayerKeys::kStatRebirths, rebirths);
  StoredAmount::Save(*context_.store, PlayerKeys::kStatGoldThisRebirth, goldEarnedThisRebirth);
}

void PlayerStatistics::CountAdWatched() {
  adsWatched = Added(adsWatched, 1);
  context_.store->SetInt(PlayerKeys::kStatAdsWatched, adsWatched);
}

void PlayerStatistics::AddOfflinePaid(int seconds) {
  // Negative seconds count as 0, which also keeps the subtraction inside Added from overflowing.
  offlineSecondsPaid = Added(offlineSecondsPaid, std::max(seconds, 0));
  context_.store->SetInt(PlayerKeys::kStatOfflinePaid, offlineSecondsPaid);
}

int PlayerStatistics::HighestPiece(EquipmentType type) const {
  const auto it = highestPiece.find(type);
  return it == highestPiece.end() ? 0 : it->second;
}

}  // namespace rovane
