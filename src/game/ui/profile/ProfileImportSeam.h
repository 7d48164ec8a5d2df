#pragma once

#include <vector>

#include "engine/store/SettingsStore.h"
#include "game/core/Seam.h"

namespace rovane {

// Puts a checked, imported profile in place of the one being played. The running game holds its
// profile in memory and would save it over the import, so the app ends this run (which saves it),
// backs the store up, writes the import and starts a new run on it.
class ProfileImportSeam : public Seam {
 public:
  virtual void RestartWith(const std::vector<SettingsStore::Entry>& /*entries*/) {
    NotWired("profile import", "RestartWith");
  }
};

}  // namespace rovane
