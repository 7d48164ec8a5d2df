#include "app/SaveCommands.h"

#include <memory>
#include <string>

#include "app/AssetFolder.h"
#include "app/DataDirectory.h"
#include "app/GameApp.h"
#include "app/StoreCommands.h"
#include "engine/files/DurableFile.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/platform/WallClock.h"
#include "engine/store/ProfileCode.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreBackups.h"
#include "game/core/ProfileTransfer.h"
#include "game/db/GameTables.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;

// Room for the white space around a code (line ends of a text file, an editor's blank lines).
constexpr std::uintmax_t kCodeSlack = 4096;

}  // namespace

int SaveCommands::Run(const LaunchOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<fs::path> dataDir = DataDirectory::Resolve(options.dataDir);
  if (!dataDir) {
    err << "rovane: no data directory: pass --data-dir, or set XDG_DATA_HOME or HOME\n";
    return GameApp::kExitStartupFailure;
  }
  // Only SaveImport is tested for; any other command that reaches this point exports.
  if (options.command == LaunchOptions::Command::SaveImport) return Import(*dataDir, options, out, err);
  return Export(*dataDir, options, out, err);
}

int SaveCommands::Export(const fs::path& dataDir, const LaunchOptions& options, std::ostream& out, std::ostream& err) {
  const std::unique_ptr<SettingsStore> store = StoreCommands::OpenExisting(dataDir, err);
  if (!store) return GameApp::kExitStartupFailure;
  std::string error;
  const std::optional<std::string> code = ProfileTransfer::Export(*store, error);
  if (!code) {
    err << "rovane: " << error << '\n';
    return GameApp::kExitStartupFailure;
  }
  if (!options.saveFile) {
    out << *code << '\n';
    return GameApp::kExitOk;
  }
  // An earlier export stays whole until the new one is on the disk in full.
  if (!DurableFile::Replace(*options.saveFile, *code + '\n', error)) {
    err << "rovane: " << error << '\n';
    return GameApp::kExitStartupFailure;
  }
  out << "wrote the profile code (" << code->size() << " characters) to " << options.saveFile->string() << '\n';
  return GameApp::kExitOk;
}

int SaveCommands::Import(const fs::path& dataDir, const LaunchOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<GameTables> tables = AssetFolder::LoadTables(options.assets, err);
  if (!tables) return GameApp::kExitStartupFailure;
  std::string error;
  // A code is one line of at most ProfileCode::kMaxLength; a file far larger is no code.
  const FileReadResult read = ReadWholeFile(*options.saveFile, ProfileCode::kMaxLength + kCodeSlack);
  if (!read.bytes) {
    err << "rovane: cannot read " << options.saveFile->string() << " (" << FileReadErrorText(read.error) << ")\n";
    return GameApp::kExitStartupFailure;
  }
  const std::string& code = *read.bytes;
  SystemWallClock clock;
  const std::optional<std::vector<SettingsStore::Entry>> entries = ProfileTransfer::Read(code, *tables, clock, error);
  if (!entries) {
    err << "rovane: " << options.saveFile->string() << ": " << error << "; nothing was changed\n";
    return GameApp::kExitStartupFailure;
  }
  // A fresh install has no store yet: the import makes it.
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(dataDir, error);
  if (!store) {
    err << "rovane: " << error << '\n';
    return GameApp::kExitStartupFailure;
  }
  if (!ProfileTransfer::Import(*store, dataDir, *entries, clock.Now(), error)) {
    err << "rovane: " << error << '\n';
    return GameApp::kExitStartupFailure;
  }
  out << "imported the profile of " << options.saveFile->string() << " (" << entries->size()
      << " entries); the store before it is kept in " << (dataDir / StoreBackups::kFolder).string() << '\n';
  return GameApp::kExitOk;
}

}  // namespace rovane
