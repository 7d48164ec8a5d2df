/*
 * Turns the steady clock time since the previous step into one runtime frame and tells the caller
 * whether to go on.
 */
#include "engine/time/RealTimeDriver.h"

#include "engine/core/Runtime.h"

namespace rovane {

bool RealTimeDriver::Step(std::optional<double> end) {
  if (runtime_.quitRequested()) return false;
  if (beforeFrame_ && !beforeFrame_()) return false;
  const auto now = Clock::now();
  const double delta = last_ ? std::chrono::duration<double>(now - *last_).count() : 0.0;
  last_ = now;
  if (end) {
    const double target = runtime_.time().time() + delta;
    // Capped so that a late frame does not ask for game time past the end.
    runtime_.FrameAt(target < *end ? target : *end);
  } else {
    runtime_.Frame(static_cast<float>(delta));
  }
  if (afterFrame_) afterFrame_();
  if (end && runtime_.time().time() >= *end) return false;
  return !runtime_.quitRequested();
}

}  // namespace rovane
