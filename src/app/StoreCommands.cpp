#include "app/StoreCommands.h"

#include <memory>
#include <string>
#include <vector>

#include "app/AssetFolder.h"
#include "app/DataDirectory.h"
#include "app/GameApp.h"
#include "app/StoreDump.h"
#include "engine/platform/WallClock.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreBackups.h"
#include "game/base/BigNumber.h"
#include "game/core/PlayerKeys.h"
#include "game/core/StoredValueRules.h"
#include "game/db/GameTables.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;

// The gold a store holds as the screen shows it; a text that is no amount is shown as it is stored.
std::string GoldText(const SettingsStore& store) {
  // A store without a gold entry is shown with kDefaultGold; Check, in contrast, skips a missing
  // entry.
  const std::string stored = store.GetString(PlayerKeys::kGoldCount, PlayerKeys::kDefaultGold);
  BigNumber gold;
  if (BigNumber::TryParse(stored, gold)) return gold.ToText();
  return "\"" + stored + "\" (not an amount)";
}

}  // namespace

std::unique_ptr<SettingsStore> StoreCommands::OpenExisting(const fs::path& dataDir, std::ostream& err) {
  if (!fs::exists(dataDir / SettingsStore::kFileName)) {
    err << "rovane: no settings store in " << dataDir.string() << '\n';
    return nullptr;
  }
  std::string error;
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenReadOnly(dataDir / SettingsStore::kFileName, error);
  if (!store) err << "rovane: " << error << '\n';
  return store;
}

int StoreCommands::Run(const LaunchOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<fs::path> dataDir = DataDirectory::Resolve(options.dataDir);
  if (!dataDir) {
    err << "rovane: no data directory: pass --data-dir, or set XDG_DATA_HOME or HOME\n";
    return GameApp::kExitStartupFailure;
  }
  switch (options.command) {
    case LaunchOptions::Command::StoreCheck:
      return Check(*dataDir, options, out, err);
    case LaunchOptions::Command::StoreBackups:
      return ListBackups(*dataDir, out, err);
    case LaunchOptions::Command::StoreRestore:
      return Restore(*dataDir, options.restoreNumber, out, err);
    default:
      return Dump(*dataDir, out, err);
  }
}

int StoreCommands::Dump(const fs::path& dataDir, std::ostream& out, std::ostream& err) {
  const std::unique_ptr<SettingsStore> store = OpenExisting(dataDir, err);
  if (!store) return GameApp::kExitStartupFailure;
  std::string failure;
  if (!StoreDump::Print(*store, out, failure)) {
    err << "rovane: cannot read every entry of " << (dataDir / SettingsStore::kFileName).string() << " (" << failure
        << ")\n";
    return GameApp::kExitStartupFailure;
  }
  return GameApp::kExitOk;
}

int StoreCommands::Check(const fs::path& dataDir, const LaunchOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<GameTables> tables = AssetFolder::LoadTables(options.assets, err);
  if (!tables) return GameApp::kExitStartupFailure;
  std::string error;
  const std::unique_ptr<SettingsStore> store = OpenExisting(dataDir, err);
  if (!store) return GameApp::kExitStartupFailure;
  const std::string name = (dataDir / SettingsStore::kFileName).string();
  if (const std::optional<std::string> problems = store->CheckIntegrity(false)) {
    err << "rovane: " << name << " is damaged (" << *problems << ")\n";
    return GameApp::kExitStartupFailure;
  }
  const std::vector<std::string> broken = StoredValueRules(*tables).Problems(store->Dump());
  for (const std::string& line : broken) err << "rovane: " << name << ": " << line << '\n';
  const std::vector<StoreBackups::Backup> backups = StoreBackups(dataDir).List();
  std::size_t usable = 0;
  for (const StoreBackups::Backup& backup : backups) {
    const std::unique_ptr<SettingsStore> copy = SettingsStore::OpenReadOnly(backup.file, error);
    if (copy) {
      ++usable;
    } else {
      err << "rovane: backup not usable: " << error << '\n';
    }
  }
  if (!broken.empty()) return GameApp::kExitStartupFailure;
  out << name << ": ok, " << usable << " of " << backups.size() << " backups usable\n";
  if (usable == 0) {
    err << "rovane: no usable backup in " << (dataDir / StoreBackups::kFolder).string() << '\n';
    return GameApp::kExitStartupFailure;
  }
  return GameApp::kExitOk;
}

// The error stream stays unused: a backup that cannot be opened is reported in its own row, and
// the command ends with kExitOk even when there are no backups.
int StoreCommands::ListBackups(const fs::path& dataDir, std::ostream& out, std::ostream& /*err*/) {
  const std::vector<StoreBackups::Backup> backups = StoreBackups(dataDir).List();
  if (backups.empty()) out << "no backups in " << (dataDir / StoreBackups::kFolder).string() << '\n';
  int number = 0;
  for (const StoreBackups::Backup& backup : backups) {
    std::string error;
    // Opened read-only, since listing must not alter a backup. One that fails to open keeps its
    // row and number, with the reason in place of the gold, so the numbers after it do not shift.
    const std::unique_ptr<SettingsStore> copy = SettingsStore::OpenReadOnly(backup.file, error);
    out << ++number << '\t' << StoreBackups::TimeText(backup.time) << '\t'
        << (copy ? "gold " + GoldText(*copy) : "unusable: " + error) << '\t' << backup.file.string() << '\n';
  }
  return GameApp::kExitOk;
}

int StoreCommands::Restore(const fs::path& dataDir, int number, std::ostream& out, std::ostream& err) {
  const StoreBackups backups(dataDir);
  const std::vector<StoreBackups::Backup> list = backups.List();
  // With 3 backups, 1 to 3 pass while 0 and 4 are refused; an empty list refuses every number. The
  // lower bound matters because 0 would pass the size test and then wrap around as an index below.
  if (number < 1 || static_cast<std::size_t>(number) > list.size()) {
    err << "rovane: no backup " << number << " in " << (dataDir / StoreBackups::kFolder).string() << " (there are "
        << list.size() << ")\n";
    return GameApp::kExitStartupFailure;
  }
  // The list counts from 0, so backup 1 is list[0] and backup 3 is list[2].
  const StoreBackups::Backup& backup = list[static_cast<std::size_t>(number) - 1];
  std::string error;
  // Only a trial: the opened copy is a temporary that is gone once the condition is evaluated, so
  // this command does not hold the backup open when PutBack runs. A backup that fails here leaves
  // the current store in place.
  if (!SettingsStore::OpenReadOnly(backup.file, error)) {
    err << "rovane: backup " << number << " is not usable: " << error << '\n';
    return GameApp::kExitStartupFailure;
  }
  // Stays empty when no replaced store was kept, and the closing message then leaves that part
  // out.
  std::optional<fs::path> aside;
  if (!backups.PutBack(backup, StoreBackups::kReplacedMark, SystemWallClock().Now(), aside, error)) {
    err << "rovane: " << error << '\n';
    return GameApp::kExitStartupFailure;
  }
  out << "restored backup " << number << " of " << StoreBackups::TimeText(backup.time) << " (" << backup.file.string()
      << ")";
  if (aside) out << "; the store it replaced is kept as " << aside->string();
  out << '\n';
  return GameApp::kExitOk;
}

}  // namespace rovane
