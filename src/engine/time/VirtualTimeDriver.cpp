#include "engine/time/VirtualTimeDriver.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace rovane {

void VirtualTimeDriver::Step(int frames) {
  for (int i = 0; i < frames && !runtime_.quitRequested(); ++i) runtime_.Frame(step_);
}

void VirtualTimeDriver::RunFor(double seconds) {
  const double end = runtime_.time().time() + seconds;
  while (!runtime_.quitRequested() && !runtime_.time().stopped() && runtime_.time().time() < end) {
    runtime_.FrameAt(std::min(end, runtime_.time().time() + step_));
  }
}

void VirtualTimeDriver::RunFastFor(double seconds) {
  const double end = runtime_.time().time() + seconds;
  // A first frame runs the Start hooks of whatever was created since the last frame.
  runtime_.UnseenFrameAt(runtime_.time().time());
  while (!runtime_.quitRequested() && !runtime_.time().stopped() && runtime_.time().time() < end) {
    const double next = runtime_.NextEventTime().value_or(end);
    runtime_.UnseenFrameAt(std::clamp(next, runtime_.time().time(), end));
  }
  // Only where the jump ends is anything seen.
  runtime_.Present();
}

}  // namespace rovane
