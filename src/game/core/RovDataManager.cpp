#include "game/core/RovDataManager.h"

#include "engine/core/Runtime.h"

namespace rovane {

GameSeams& RovDataManager::NoSeams() {
  static GameSeams none;  // stateless: every seam does nothing
  return none;
}

ProfileContext RovDataManager::profileContext() {
  return ProfileContext{&runtime().store(), &tables_, &runtime().clock(), seams_};
}

void RovDataManager::InitDBData() {
  for (const EquipmentDBData& row : tables_.equipmentDB.dataList) equipmentDBListDic[row.equipmenttype].push_back(&row);
}

void RovDataManager::InitPlayerData() {
  playerData = std::make_unique<PlayerData>(profileContext());
  playerData->InitPlayerData();
}

void RovDataManager::InitData() {
  InitDBData();
  InitPlayerData();
  initFinish = true;
}

}  // namespace rovane
