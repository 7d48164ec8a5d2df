#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "engine/files/ReadWholeFile.h"
#include "game/base/NumberNotation.h"
#include "game/core/DisplaySettings.h"
#include "game/ui/profile/ProfileImportSeam.h"

namespace rovane {

class ExportUI;
class StatisticsUI;

// The player's conveniences that the settings panel offers: the profile's export and import as a
// profile code, the notation of amounts, the calm animations and the statistics. Each is one
// operation for one control.
class PlayerOptions : public Singleton<PlayerOptions> {
 public:
  static constexpr const char* kExportFileName = "rovane-profile.txt";
  // A picked file larger than this is no profile code and is not read.
  static constexpr std::uintmax_t kMaxPickedBytes = 1U << 20U;

  // Saves the game, then puts its profile code on the clipboard and in `exportFile` (or, where the
  // player keeps their own files, hands it to them as kExportFileName) and shows it in the export
  // box. False, with the reason shown, when no code could be made.
  bool ExportProfile();
  // Opens the export box for an import from the clipboard or from a file.
  void OpenImport();
  // Checks `code` and, once the player confirms, hands it to the app to play; a code that fails
  // the check changes nothing and the player is told why. Whether the code passed the check.
  bool ImportProfile(std::string_view code);
  bool ImportFromClipboard();
  bool ImportFromFile(const std::filesystem::path& file);
  // Asks the player for one of their files (PlatformBridge::PickPlayerFile) and imports it.
  void ImportFromPickedFile();
  void SetNotation(NumberNotation notation);
  void SetCalmAnimations(CalmAnimations level);
  void OpenStatistics();

  void SetImporter(ProfileImportSeam& seam) { importer_ = &seam; }

  // Where an export is written: the data directory's profile file (set when the scene is built).
  std::filesystem::path exportFile;
  ExportUI* exportUI = nullptr;
  StatisticsUI* statisticsUI = nullptr;

 private:
  void Refuse(const std::string& reason);
  // Where the exported `code` went, as the export box says it.
  std::string KeepCode(const std::string& code) const;
  // Imports the file `name` as read, or says why it could not be read.
  bool ImportRead(const std::string& name, const FileReadResult& read);

  ProfileImportSeam unwiredImporter_;
  ProfileImportSeam* importer_ = &unwiredImporter_;
};

}  // namespace rovane
