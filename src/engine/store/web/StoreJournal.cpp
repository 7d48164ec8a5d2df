#include "engine/store/StoreJournal.h"

namespace rovane {

// The browser's file system has no shared memory for a write-ahead log, and its files reach
// IndexedDB only when synced: a rollback journal keeps every synced copy a committed state.
const char* StoreJournal::Pragmas() { return "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL"; }

}  // namespace rovane
