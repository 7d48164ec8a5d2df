/*
 * Hands the kept profile to ProfileTransfer::Import at most once, whether or not the import lands,
 * and counts having none as success.
 */
#include "app/ProfileRestart.h"

#include "game/core/ProfileTransfer.h"

namespace rovane {

bool ProfileRestart::Apply(SettingsStore& store, const std::filesystem::path& dataDir, const LocalDateTime& now,
                           std::string& error) {
  if (!pending_) return true;
  const std::vector<SettingsStore::Entry> entries = std::move(*pending_);
  // Moving the entries out leaves the optional engaged, so Pending() would stay true without this
  // reset.
  pending_.reset();
  return ProfileTransfer::Import(store, dataDir, entries, now, error);
}

}  // namespace rovane
