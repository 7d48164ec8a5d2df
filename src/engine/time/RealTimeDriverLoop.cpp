#include <thread>

#include "engine/core/Runtime.h"
#include "engine/time/RealTimeDriver.h"

namespace rovane {

// The desktop's loop: a frame, then a sleep until the next is due.
void RealTimeDriver::Run(std::optional<double> gameSeconds) {
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kFramesPerSecond));
  end_ = gameSeconds ? std::optional(runtime_.time().time() + *gameSeconds) : std::nullopt;
  last_ = Clock::now();
  auto nextFrame = *last_;
  while (Step(end_)) {
    nextFrame += frame;
    if (nextFrame < Clock::now()) nextFrame = Clock::now();
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace rovane
