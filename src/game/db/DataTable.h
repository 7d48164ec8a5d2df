#pragma once

#include <string>
#include <vector>

#include "game/db/AchievementDBData.h"
#include "game/db/BoxDBData.h"
#include "game/db/DBLanguageData.h"
#include "game/db/DailyRewardDBData.h"
#include "game/db/EquipmentDBData.h"
#include "game/db/ItemDBData.h"
#include "game/db/LevelDBData.h"
#include "game/db/RunesDBData.h"
#include "game/db/UpgradeStanardDBData.h"

namespace rovane {

// A read-only table of authored rows, in the order of the source sheet; every lookup scans
// `dataList` from the first row.
template <typename Row>
struct DataTable {
  std::string SheetName;      // source file; informational
  std::string WorksheetName;  // informational
  std::vector<Row> dataList;
};

using AchievementDB = DataTable<AchievementDBData>;
using BoxDB = DataTable<BoxDBData>;
using DailyRewardDB = DataTable<DailyRewardDBData>;
using DBLanguage = DataTable<DBLanguageData>;
using EquipmentDB = DataTable<EquipmentDBData>;
using ItemDB = DataTable<ItemDBData>;
using LevelDB = DataTable<LevelDBData>;
using RunesDB = DataTable<RunesDBData>;
using UpgradeStanardDB = DataTable<UpgradeStanardDBData>;

}  // namespace rovane
