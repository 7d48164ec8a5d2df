/*
 * Reports that this build may start threads of its own.
 */
#include "engine/platform/WorkerThreads.h"

namespace rovane {

bool WorkerThreads::Available() { return true; }

}  // namespace rovane
