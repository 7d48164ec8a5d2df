#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/core/GameSeams.h"
#include "game/core/PlayerData.h"
#include "game/core/ProfileContext.h"
#include "game/db/GameTables.h"

namespace rovane {

// Holds the data tables and their lookups, and owns the player profile.
class RovDataManager : public Singleton<RovDataManager> {
 public:
  // The tables are assigned when the scene is built, before the game starts.
  void SetTables(GameTables tables) { tables_ = std::move(tables); }
  const GameTables& tables() const { return tables_; }
  // The rest of the game, as far as it is wired in; by default every seam does nothing.
  void SetSeams(GameSeams& seams) { seams_ = &seams; }
  GameSeams& seams() const { return *seams_; }
  ProfileContext profileContext();

  const BoxDBData* GetBoxDB(int id) const { return tables_.GetBoxDB(id); }
  const RunesDBData* GetRunesDBData(int id) const { return tables_.GetRunesDBData(id); }
  const AchievementDBData* GetAchievementDBData(int achLevel, AchType achType) const {
    return tables_.GetAchievementDBData(achLevel, achType);
  }
  const LevelDBData* GetLevelDBData(EquipmentType et) const { return tables_.GetLevelDBData(et); }
  const EquipmentDBData* GetEquipmentDBData(int id, EquipmentType et) const {
    return tables_.GetEquipmentDBData(id, et);
  }

  // Groups the equipment rows by type, in table order. Runs once at start-up.
  void InitDBData();
  void InitPlayerData();
  void InitData();

  std::map<EquipmentType, std::vector<const EquipmentDBData*>> equipmentDBListDic;
  std::unique_ptr<PlayerData> playerData;
  bool initFinish = false;

 private:
  GameTables tables_;
  static GameSeams& NoSeams();

  GameSeams* seams_ = &NoSeams();
};

}  // namespace rovane
