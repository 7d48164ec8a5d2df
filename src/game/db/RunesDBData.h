#pragma once

#include "game/base/GameEnums.h"

namespace rovane {

// One kind of rune: its family, rarity, effect in percent and how many make the next rarity.
struct RunesDBData {
  int id = 0;
  int index = 0;
  RunesType runestype = RunesType::Profit;
  int effectvalue = 0;
  RunesLevel runeslevel = RunesLevel::Common;
  int upgradecost = 0;
};

}  // namespace rovane
