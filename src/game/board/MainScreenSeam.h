#pragma once

#include "game/core/Seam.h"

namespace rovane {

// The main screen as the board sees it: the forge timer the board restarts when it empties, and
// the total output the screen shows.
class MainScreenSeam : public Seam {
 public:
  // Sets how far the forge timer has run, in seconds.
  virtual void SetForgeTime(float /*seconds*/) { NotWired(kName, "SetForgeTime"); }
  virtual void UpdateTotalOutputSpeed() { NotWired(kName, "UpdateTotalOutputSpeed"); }

 private:
  static constexpr const char* kName = "board screen";
};

}  // namespace rovane
