#include "game/core/RovDataManager.h"

#include "engine/core/Runtime.h"
#include "game/core/PlayerData.h"
#include "game/core/ProfileFormat.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/RovGameManager.h"
#include "game/core/StoredValueRules.h"

namespace rovane {

RovDataManager::RovDataManager() = default;
RovDataManager::~RovDataManager() = default;

ProfileContext RovDataManager::profileContext() {
  // The seam pointers are copied as they are now, so a seam set later does not reach contexts
  // already handed out.
  return ProfileContext{&runtime().store(),          &tables_, &runtime().clock(), &RovAchievementManager::Instance(),
                        &RovGameManager::Instance(), board_,   screens_,           sound_};
}

void RovDataManager::InitDBData() {
  // These pointers lead into tables_, so the tables must be set before this runs and not replaced
  // afterwards.
  for (const EquipmentDBData& row : tables_.equipmentDB.dataList) equipmentDBListDic[row.equipmenttype].push_back(&row);
}

void RovDataManager::InitPlayerData() {
  // Every value the profile reads is held to the tables first, with a line for each that was not.
  const StoredValueRules rules(tables_);
  ProfileFormat::Convert(runtime().store(), rules);
  rules.Hold(runtime().store());
  playerData = std::make_unique<PlayerData>(profileContext());
  playerData->InitPlayerData();
}

void RovDataManager::InitData() {
  InitDBData();
  InitPlayerData();
  initFinish = true;
}

}  // namespace rovane
