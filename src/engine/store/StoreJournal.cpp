#include "engine/store/StoreJournal.h"

namespace rovane {

// Committed writes survive a killed process; only a power cut may lose the last few.
const char* StoreJournal::Pragmas() { return "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL"; }

// A closed window saves as it closes; the auto-save bounds what a killed process or a power cut
// loses.
int StoreJournal::UnsavedPlaySeconds() { return 60; }

}  // namespace rovane
