#include "engine/store/StoreJournal.h"

namespace rovane {

// Committed writes survive a killed process; only a power cut may lose the last few.
const char* StoreJournal::Pragmas() { return "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL"; }

}  // namespace rovane
