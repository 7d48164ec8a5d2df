/*
 * Fills a `GameTables` in code instead of loading it from files: equipment, levels, upgrades,
 * runes, boxes, daily rewards and achievements. Many ids and amounts follow from loop counters, so
 * a test can work a row out instead of looking it up. Each call builds a fresh value, which a test
 * may change without touching another's.
 */
#pragma once

#include <string>

#include "game/db/GameTables.h"

namespace rovane {

// Small hand-made tables whose numbers the tests can reason about.
inline GameTables MakeTestTables() {
  GameTables t;
  for (int id = 1; id <= 5; ++id) {
    // The fourth field is ten times the id, so weapon 3 carries "30".
    t.equipmentDB.dataList.push_back({id, "剑" + std::to_string(id), EquipmentType::Weapon, std::to_string(id * 10),
                                      "#101010", "weapon_0" + std::to_string(id)});
  }
  // Shield ids start at 1 again, so an id names a piece of equipment only together with its type.
  for (int id = 1; id <= 3; ++id) {
    t.equipmentDB.dataList.push_back({id, "盾" + std::to_string(id), EquipmentType::Shield, "1K", "#202020", "shield"});
  }
  t.levelDB.dataList = {{1, EquipmentType::Weapon, "0", 5}, {2, EquipmentType::Shield, "10K", 3}};
  // The rows share their level cap and cost numbers and differ in id, types and effect. The added
  // effect may be negative, as in row 2.
  const auto upgrade = [](int id, UpgradeType type, EquipmentType et, float base, float add) {
    UpgradeStanardDBData row;
    row.id = id;
    row.upgradename = "升级";
    row.upgradedes = "{0}";
    row.maxlevel = 10;
    row.baseupgradecost = "100";
    row.costaddmulti = 2.0f;
    row.mincostaddmulti = 1.0f;
    row.baseeffectvalue = base;
    row.effectvalueadd = add;
    row.upgradetype = type;
    row.equipmenttype = et;
    row.upgradenameen = "Upgrade";
    row.upgradedesen = "{0}";
    return row;
  };
  t.upgradeStanardDB.dataList = {
      upgrade(1, UpgradeType::EquipmentLevel, EquipmentType::Weapon, 1.0f, 0.335f),
      upgrade(2, UpgradeType::NewEquipmentTIme, EquipmentType::Weapon, 6.0f, -0.4f),
      upgrade(3, UpgradeType::Diamond, EquipmentType::Weapon, 0.01f, 0.005f),
      upgrade(4, UpgradeType::Double, EquipmentType::Weapon, 0.02f, 0.01f),
      upgrade(5, UpgradeType::NBEquipment, EquipmentType::Weapon, 0.03f, 0.01f),
      upgrade(6, UpgradeType::EquipmentLevel, EquipmentType::Shield, 1.0f, 0.5f),
  };
  const RunesType families[] = {RunesType::Profit, RunesType::Haste, RunesType::Fortune};
  for (int f = 0; f < 3; ++f) {
    for (int level = 0; level < 5; ++level) {
      // Five ids to a family, without gaps: family 1 at level 2 gives 1 * 5 + 2 + 1 = 8, and the
      // last id is 15.
      const int id = f * 5 + level + 1;
      const bool legendary = level == 4;
      t.runesDB.dataList.push_back(
          {id, id, families[f], 5 * (level + 1), static_cast<RunesLevel>(level), legendary ? 0 : 3});
    }
  }
  t.boxDB.dataList = {{1, 0, RunesLevel::Common, {1}, {2}, 10}};
  t.dailyRewardDB.dataList = {{1, RewardType::Diamond, 20, 0, 0, "钻石", "Diamonds"},
                              {2, RewardType::Gold, 0, 2, 0, "金币", "Gold"},
                              {3, RewardType::Box, 0, 0, 1, "宝箱", "Box"}};
  for (int type = 0; type <= EnumRange<AchType>::max; ++type) {
    for (int level = 1; level <= 3; ++level) {
      const auto method = type == static_cast<int>(AchType::MergeItems) ? AchCountMethod::Reset : AchCountMethod::AddUp;
      // Type 2 at level 3 gets id 23. Ids stay distinct as long as there are fewer than ten levels
      // to a type.
      t.achDB.dataList.push_back({type * 10 + level, static_cast<AchType>(type), "达成{0}", level, 3,
                                  std::to_string(level * 5), std::to_string(level * 10), method});
    }
  }
  return t;
}

}  // namespace rovane
