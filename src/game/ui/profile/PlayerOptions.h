#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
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

  // Saves the game, then puts its profile code on the clipboard and in `exportFile` and shows it
  // in the export box. False, with the reason shown, when no code could be made.
  bool ExportProfile();
  // Opens the export box for an import from the clipboard or from a file.
  void OpenImport();
  // Checks `code` and, once the player confirms, hands it to the app to play; a code that fails
  // the check changes nothing and the player is told why. Whether the code passed the check.
  bool ImportProfile(std::string_view code);
  bool ImportFromClipboard();
  bool ImportFromFile(const std::filesystem::path& file);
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

  ProfileImportSeam unwiredImporter_;
  ProfileImportSeam* importer_ = &unwiredImporter_;
};

}  // namespace rovane
