#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/base/GameEnums.h"
#include "game/db/DataTable.h"

namespace rovane {

// The nine static data tables of the game and their lookups. Loaded once at start-up from the CSV
// files of the tables folder and validated there, so the rest of the game can rely on their shape.
class GameTables {
 public:
  // Reads and checks the nine tables. On failure gives nullopt and one line naming the file, the
  // CSV line and the broken rule ("EquipmentDB.csv:14: ...").
  static std::optional<GameTables> Load(const std::filesystem::path& tablesDir, std::string& error);

  // Linear scans from the first row; the first match wins, no match gives nullptr.
  const BoxDBData* GetBoxDB(int id) const;
  const RunesDBData* GetRunesDBData(int id) const;
  const AchievementDBData* GetAchievementDBData(int achLevel, AchType achType) const;
  const LevelDBData* GetLevelDBData(EquipmentType et) const;
  const EquipmentDBData* GetEquipmentDBData(int id, EquipmentType et) const;

  EquipmentDB equipmentDB;
  AchievementDB achDB;
  ItemDB itemDB;
  UpgradeStanardDB upgradeStanardDB;
  LevelDB levelDB;
  RunesDB runesDB;
  DailyRewardDB dailyRewardDB;
  BoxDB boxDB;
  DBLanguage languageDB;
};

}  // namespace rovane
