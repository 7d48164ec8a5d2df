#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/LocalDateTime.h"
#include "engine/store/SettingsStore.h"

namespace rovane {

class GameTables;
class WallClock;

// Moves a whole profile between installs as a profile code (ProfileCode): what an export holds,
// the check an import passes first, and the import itself. The keys of the install (its user time
// id, its privacy answer, its day and leave markers) are never exported and survive an import.
class ProfileTransfer {
 public:
  using Entry = SettingsStore::Entry;

  static const std::vector<std::string_view>& PerInstallKeys();
  static bool IsPerInstall(std::string_view key);

  // The code of every entry of `store` but the install's own; nullopt and `error` when the store
  // could not be read whole.
  static std::optional<std::string> Export(const SettingsStore& store, std::string& error);
  // Decodes `code` and loads it on a scratch copy with the game's own loader, which holds every
  // value to what the tables allow: a code that loads with any error line is refused with those
  // lines as the reason. The entries of a sound code; nullopt and `error` otherwise.
  static std::optional<std::vector<Entry>> Read(std::string_view code, const GameTables& tables, WallClock& clock,
                                                std::string& error);
  // Backs the store up (StoreBackups), then replaces the profile with `entries` in one transaction,
  // keeping the install's own keys. False, with the store as it was, when either step failed.
  static bool Import(SettingsStore& store, const std::filesystem::path& dataDir, const std::vector<Entry>& entries,
                     const LocalDateTime& now, std::string& error);

 private:
  // The loader's error lines for `entries`, or nullopt when they load cleanly.
  static std::optional<std::string> LoadProblems(const std::vector<Entry>& entries, const GameTables& tables,
                                                 WallClock& clock);
};

}  // namespace rovane
