#pragma once

#include <memory>
#include <ostream>

#include "app/LaunchOptions.h"

namespace rovane {

class SettingsStore;

// The `store` sub-commands on a data directory's store: dump, check, backups and restore. Each is
// refused while a game holds the store; errors go to `err` as one line.
class StoreCommands {
 public:
  static int Run(const LaunchOptions& options, std::ostream& out, std::ostream& err);
  // The data directory's store, which must be there already, for reading only (a read-only file or
  // folder is no obstacle); nullptr after a line on `err`.
  static std::unique_ptr<SettingsStore> OpenExisting(const std::filesystem::path& dataDir, std::ostream& err);

 private:
  static int Dump(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err);
  // The store's full integrity check and seal, every value held to StoredValueRules, and every
  // backup opened: exit 1 when any fails or no backup is usable.
  static int Check(const std::filesystem::path& dataDir, const LaunchOptions& options, std::ostream& out,
                   std::ostream& err);
  static int ListBackups(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err);
  static int Restore(const std::filesystem::path& dataDir, int number, std::ostream& out, std::ostream& err);
};

}  // namespace rovane
