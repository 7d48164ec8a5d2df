#pragma once

#include "engine/core/Singleton.h"

namespace rovane {

class GameObject;

// The four badges of the main screen's buttons: something can be bought, claimed or taken. Each
// game tick recomputes all four; a feature panel recomputes its own when it closes.
class RovRedPontManager : public Singleton<RovRedPontManager> {
 public:
  // Some upgrade's price, at its maximum level its last one, is within the gold.
  void UpdateUpgrade();
  // A daily box target is reached and not claimed.
  void UpdateBox();
  // Some achievement's reward waits.
  void UpdateAch();
  // Today's daily reward has not been taken.
  void UpdateDailyReward();
  void UpdateAll();

  GameObject* redPoint_Upgrade = nullptr;
  GameObject* redPoint_Box = nullptr;
  GameObject* redPoint_Ach = nullptr;
  GameObject* redPoint_DailyReward = nullptr;
};

}  // namespace rovane
