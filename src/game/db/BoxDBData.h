#pragma once

#include <vector>

#include "game/base/GameEnums.h"

namespace rovane {

// One lucky box: its rarity, diamond price and the rune ids its draws pick from.
struct BoxDBData {
  int id = 0;
  int itemid = 0;
  RunesLevel runeslevel = RunesLevel::Common;
  std::vector<int> runeslist1;  // ordinary draws
  std::vector<int> runeslist2;  // the one special draw
  int opencost = 0;
};

}  // namespace rovane
