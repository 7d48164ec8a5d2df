#pragma once

#include <string>

#include "game/base/GameEnums.h"

namespace rovane {

// One kind of item the player can own.
struct ItemDBData {
  int id = 0;
  std::string itemname;
  ItemType itemtype = ItemType::Gold;
};

}  // namespace rovane
