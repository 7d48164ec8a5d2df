#include "engine/time/RealTimeDriver.h"

#include "engine/core/Runtime.h"

namespace rovane {

bool RealTimeDriver::Step(std::optional<double> end) {
  if (runtime_.quitRequested()) return false;
  if (beforeFrame_ && !beforeFrame_()) return false;
  const auto now = Clock::now();
  const double delta = last_ ? std::chrono::duration<double>(now - *last_).count() : 0.0;
  last_ = now;
  // A held game (a box that only lets the player quit) stands still, but a run of limited length
  // still ends: the time it is held counts towards the run's length.
  if (end && runtime_.time().held()) heldSeconds_ += delta;
  const std::optional<double> stop = end ? std::optional(*end - heldSeconds_) : std::nullopt;
  if (stop) {
    const double target = runtime_.time().time() + delta;
    runtime_.FrameAt(target < *stop ? target : *stop);
  } else {
    runtime_.Frame(static_cast<float>(delta));
  }
  if (afterFrame_) afterFrame_();
  if (stop && runtime_.time().time() >= *stop) return false;
  return !runtime_.quitRequested();
}

}  // namespace rovane
