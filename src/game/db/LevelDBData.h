#pragma once

#include <string>

#include "game/base/GameEnums.h"

namespace rovane {

// One game level: the equipment type it forges, its entry price and its highest piece.
struct LevelDBData {
  int id = 0;
  EquipmentType equipmenttype = EquipmentType::None;
  std::string unlockcost;  // big-number text, shown exactly as written
  int maxequipmentid = 0;
};

}  // namespace rovane
