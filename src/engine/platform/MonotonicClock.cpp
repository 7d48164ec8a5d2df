/*
 * Reads the steady clock as fractional seconds; only the difference between readings is
 * meaningful.
 */
#include "engine/platform/MonotonicClock.h"

#include <chrono>

namespace rovane {

double SteadyMonotonicClock::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace rovane
