/*
 * Builds one achievement record per counter type and passes counts on to the records of the
 * matching type. InitAchievement needs the player profile to exist already, since each record is
 * tied to it. Until it has run the list is empty and added counts go nowhere.
 */
#include "game/core/RovAchievementManager.h"

#include "game/core/RovDataManager.h"

namespace rovane {

void RovAchievementManager::InitAchievement() {
  RovDataManager& data = RovDataManager::Instance();
  // Clearing first keeps a second call from leaving two records per type, which would count
  // everything twice.
  playerAchDataList.clear();
  for (int value = 0; value <= EnumRange<AchType>::max; ++value) {
    auto record = std::make_unique<AchievementPlayerData>(data.profileContext(), *data.playerData);
    record->InitPlayerAchData(static_cast<AchType>(value));
    playerAchDataList.push_back(std::move(record));
  }
}

void RovAchievementManager::AddAchValue(int intValue, AchType at) {
  for (const auto& record : playerAchDataList) {
    if (record->achType == at) record->AddCurAchValue(intValue);
  }
}

void RovAchievementManager::AddAchValue(const BigNumber& anValue, AchType at) {
  for (const auto& record : playerAchDataList) {
    if (record->achType == at) record->AddCurAchValue(anValue);
  }
}

void RovAchievementManager::SaveAchValue() {
  for (const auto& record : playerAchDataList) record->SaveCurAchValue();
}

}  // namespace rovane
