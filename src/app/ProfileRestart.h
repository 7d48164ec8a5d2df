#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/LocalDateTime.h"
#include "game/ui/profile/ProfileImportSeam.h"

namespace rovane {

// The app's side of an import made in the game: the checked profile is kept, which ends the run;
// once the run has quit (and saved), the store is backed up and the profile written into it, and
// the next run plays it.
class ProfileRestart : public ProfileImportSeam {
 public:
  void RestartWith(const std::vector<SettingsStore::Entry>& entries) override { pending_ = entries; }
  bool Pending() const { return pending_.has_value(); }
  // Writes the kept profile (ProfileTransfer::Import) and forgets it; false and `error` when the
  // import did not land, the store then as it was.
  bool Apply(SettingsStore& store, const std::filesystem::path& dataDir, const LocalDateTime& now, std::string& error);

 private:
  std::optional<std::vector<SettingsStore::Entry>> pending_;
};

}  // namespace rovane
