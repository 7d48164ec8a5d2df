#pragma once

#include <string>

#include "game/base/GameEnums.h"

namespace rovane {

// One gold upgrade of one equipment type: its texts, level range, cost curve and effect curve.
struct UpgradeStanardDBData {
  int id = 0;
  std::string upgradename;  // Chinese
  std::string upgradedes;   // Chinese format text; "{0}" receives the effect
  int maxlevel = 0;
  std::string baseupgradecost;  // big-number text: cost at level 1
  float costaddmulti = 0.0f;
  float mincostaddmulti = 0.0f;
  float baseeffectvalue = 0.0f;
  float effectvalueadd = 0.0f;
  UpgradeType upgradetype = UpgradeType::EquipmentLevel;
  EquipmentType equipmenttype = EquipmentType::None;
  std::string upgradenameen;  // every other language
  std::string upgradedesen;
};

}  // namespace rovane
