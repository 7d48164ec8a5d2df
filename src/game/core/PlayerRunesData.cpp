/*
 * Tracks how many runes of one kind are owned and trades them up for the next id. AddRunes and
 * UseRunes change the count in memory only; it reaches the store through SaveRunesCount, which
 * Upgrade calls itself.
 */
#include "game/core/PlayerRunesData.h"

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/db/RunesDBData.h"

namespace rovane {

void PlayerRunesData::Init(const RunesDBData& row) {
  dbData = &row;
  count = context_.store->GetInt(PlayerKeys::RunesCount(row.id), 0);
}

void PlayerRunesData::Upgrade() {
  if (dbData->runeslevel == RunesLevel::Legendary) return;
  if (dbData->upgradecost <= 0 || count < dbData->upgradecost) return;
  // With 17 runes at a cost of 5, 3 upgrades leave 2; the check above keeps a zero cost out of
  // this division.
  const int upgrades = count / dbData->upgradecost;
  count -= upgrades * dbData->upgradecost;
  Log::Info("升级了" + std::to_string(upgrades) + "次，剩余数量" + std::to_string(count));
  SaveRunesCount();
  profile_->AddRunes(dbData->id + 1, upgrades);
}

void PlayerRunesData::AddRunes(int addCount) { count += addCount; }

bool PlayerRunesData::UseRunes(int useCount) {
  if (count < useCount) return false;
  count -= useCount;
  return true;
}

void PlayerRunesData::SaveRunesCount() { context_.store->SetInt(PlayerKeys::RunesCount(dbData->id), count); }

}  // namespace rovane
