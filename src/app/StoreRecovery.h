#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/LocalDateTime.h"

namespace rovane {

class SettingsStore;

// Opens the game's store, never playing over a damaged one: a damaged `settings.db` is moved aside
// and the newest good backup put in its place. With no good backup the start stops, the damaged
// file left where it is.
class StoreRecovery {
 public:
  struct Opened {
    std::unique_ptr<SettingsStore> store;
    // What was done when the store had to be restored, for the player and the log.
    std::optional<std::string> restored;
    // The moved-aside file and the backup's time, for the player's message.
    std::filesystem::path damagedFile;
    std::string backupTime;
  };

  // nullopt and `error` (one line naming the file) when no store could be opened.
  static std::optional<Opened> Open(const std::filesystem::path& dataDir, const LocalDateTime& now, std::string& error);
};

}  // namespace rovane
