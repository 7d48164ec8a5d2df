/*
 * Recomputes the badges from the profile and the achievement records as they stand at the call.
 * Each update reduces that state to one yes or no and hands it to Mark, so no result is kept
 * between calls and the updates can run in any order.
 */
#include "game/core/RovRedPontManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/BoxCountTarget.h"
#include "game/core/PlayerData.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/RovDataManager.h"

namespace rovane {

namespace {

// The badge pointers start null; an update made before one is assigned changes nothing.
void Mark(GameObject* badge, bool shown) {
  if (badge != nullptr) badge->SetActive(shown);
}

// Null while there is no profile; the callers then hide their badge instead of reading through it.
const PlayerData* Player() { return RovDataManager::Instance().playerData.get(); }

}  // namespace

void RovRedPontManager::UpdateUpgrade() {
  const PlayerData* player = Player();
  Mark(redPoint_Upgrade,
       player != nullptr && std::any_of(player->upgradeStanardDataList.begin(), player->upgradeStanardDataList.end(),
                                        [player](const auto& up) { return up->upgradeCost <= player->goldCount; }));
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

void RovRedPontManager::UpdateDailyReward() {
  const PlayerData* player = Player();
  Mark(redPoint_DailyReward, player != nullptr && !player->IsGetTodayDailyReward());
}

void RovRedPontManager::UpdateAll() {
  UpdateUpgrade();
  UpdateBox();
  UpdateAch();
  UpdateDailyReward();
}

}  // namespace rovane
