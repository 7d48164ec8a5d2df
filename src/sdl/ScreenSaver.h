#pragma once

namespace rovane {

// Whether the display may blank while the game runs: the desktop's keep-awake switch.
class ScreenSaver {
 public:
  static void SetAllowed(bool allowed);
};

}  // namespace rovane
