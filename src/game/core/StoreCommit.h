#pragma once

#include "engine/store/SettingsStore.h"

namespace rovane {

// Runs `write` as one store batch: true when the batch committed, false when none of it was kept.
// An operation writes what its change will store this way first and changes the profile only on
// true, so a failed save leaves memory and store alike. Not for use inside another batch, whose
// end alone decides whether anything lands.
template <typename Write>
[[nodiscard]] bool CommitBatch(SettingsStore& store, Write&& write) {
  {
    SettingsStore::Batch batch = store.BeginBatch();
    write();
  }
  return !store.LastBatchFailure().has_value();
}

}  // namespace rovane
