#include "engine/platform/WorkerThreads.h"

namespace rovane {

// The browser build is linked without shared memory: a thread could not start.
bool WorkerThreads::Available() { return false; }

}  // namespace rovane
