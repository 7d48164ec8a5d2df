#include "engine/store/StoreJournal.h"

namespace rovane {

// The browser's file system has no shared memory for a write-ahead log, and its files reach
// IndexedDB only when synced: a rollback journal keeps every synced copy a committed state.
const char* StoreJournal::Pragmas() { return "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL"; }

// A tab is reloaded, closed or killed with the browser with no time left to save, and a phone's
// browser drops a tab in the background unasked: play is saved (and copied to IndexedDB at the
// end of that frame) every second.
int StoreJournal::UnsavedPlaySeconds() { return 1; }

}  // namespace rovane
