#pragma once

#include <filesystem>

namespace rovane {

class ProfileRestart;
class Runtime;
class SettingsStore;
class WallClock;

// Where a confirmed import is played. The app plays it in a new run once this one has ended and
// quit (GameApp). A browser's run never returns to the app: there, at the end of the run's last
// frame, the game quits (which saves), the import is written to the store and the page reloads
// into it.
class ImportTakeover {
 public:
  // Called once the player has confirmed an import (`restart` pending), before the run ends.
  static void RunEnds(Runtime& runtime, ProfileRestart& restart, SettingsStore& store,
                      const std::filesystem::path& dataDir, const WallClock& clock);
};

}  // namespace rovane
