#include "engine/time/RealTimeDriver.h"

#include "engine/core/Runtime.h"

namespace rovane {

bool RealTimeDriver::Step() {
  if (runtime_.quitRequested()) return false;
  if (beforeFrame_ && !beforeFrame_()) return false;
  const auto now = Clock::now();
  const double delta = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  if (end_) {
    const double target = runtime_.time().time() + delta;
    runtime_.FrameAt(target < *end_ ? target : *end_);
  } else {
    runtime_.Frame(static_cast<float>(delta));
  }
  if (afterFrame_) afterFrame_();
  return !(end_ && runtime_.time().time() >= *end_) && !runtime_.quitRequested();
}

}  // namespace rovane
