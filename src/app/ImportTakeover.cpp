#include "app/ImportTakeover.h"

namespace rovane {

// The app's loop plays the import after the run (GameApp).
void ImportTakeover::RunEnds(Runtime& /*runtime*/, ProfileRestart& /*restart*/, SettingsStore& /*store*/,
                             const std::filesystem::path& /*dataDir*/, const WallClock& /*clock*/) {}

}  // namespace rovane
