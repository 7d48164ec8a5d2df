#include "game/core/RovRedPontManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/BoxCountTarget.h"
#include "game/core/PlayerData.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/RovDataManager.h"
#include "game/db/DailyRewardDBData.h"

namespace rovane {

namespace {

// The badge pointers start null; an update made before one is assigned changes nothing.
void Mark(GameObject* badge, bool shown) {
  if (badge != nullptr) badge->SetActive(shown);
}

// Null while there is no profile; the callers then hide their badge instead of reading through it.
const PlayerData* Player() { return RovDataManager::Instance().playerData.get(); }

}  // namespace

// A badge says there is something to do: an upgrade at its highest level cannot be bought, however
// little its last price.
void RovRedPontManager::UpdateUpgrade() {
  const PlayerData* player = Player();
  Mark(redPoint_Upgrade,
       player != nullptr &&
           std::any_of(player->upgradeStanardDataList.begin(), player->upgradeStanardDataList.end(),
                       [player](const auto& up) { return !up->isMaxLevel && up->upgradeCost <= player->goldCount; }));
}

void RovRedPontManager::UpdateBox() {
  const PlayerData* player = Player();
  Mark(redPoint_Box, player != nullptr && std::any_of(kBoxCountTargets.begin(), kBoxCountTargets.end(),
                                                      [player](const BoxCountTarget& target) {
                                                        // Both conditions must hold for the same target:
                                                        // with 10 boxes opened today, a claimed target of 5
                                                        // and an open one of 20 leave the badge hidden.
                                                        return !player->IsBoxCountRewardGet(target.id) &&
                                                               player->todayBoxCount >= target.targetCount;
                                                      }));
}

void RovRedPontManager::UpdateAch() {
  const auto& records = RovAchievementManager::Instance().playerAchDataList;
  Mark(redPoint_Ach, std::any_of(records.begin(), records.end(),
                                 [](const auto& record) { return record->achState == AchState::CanGetReward; }));
}

// Only a day of the calendar that can be claimed now lights the mark: not the day after the last.
void RovRedPontManager::UpdateDailyReward() {
  const PlayerData* player = Player();
  const auto& days = RovDataManager::Instance().tables().dailyRewardDB.dataList;
  Mark(redPoint_DailyReward, player != nullptr && std::any_of(days.begin(), days.end(), [player](const auto& day) {
                               return player->CanGetDailyReward(day);
                             }));
}

void RovRedPontManager::UpdateAll() {
  UpdateUpgrade();
  UpdateBox();
  UpdateAch();
  UpdateDailyReward();
}

}  // namespace rovane
