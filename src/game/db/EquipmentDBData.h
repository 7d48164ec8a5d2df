#pragma once

#include <string>

#include "game/base/GameEnums.h"

namespace rovane {

// One piece of equipment: its level within its type, name, base output and looks.
struct EquipmentDBData {
  int id = 0;
  std::string equipmentname;
  EquipmentType equipmenttype = EquipmentType::None;
  std::string outputspeed;  // big-number text: base gold per payout
  std::string slotcolor;    // "#RRGGBB"
  std::string icon;         // sprite name under "icon/<type>/"
};

}  // namespace rovane
