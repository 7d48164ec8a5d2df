#include "engine/time/RealTimeDriver.h"

#include <chrono>
#include <thread>

#include "engine/core/Runtime.h"

namespace rovane {

void RealTimeDriver::Run(std::optional<double> gameSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kFramesPerSecond));
  const double end = gameSeconds ? runtime_.time().time() + *gameSeconds : 0.0;
  auto last = Clock::now();
  auto nextFrame = last;
  while (!runtime_.quitRequested()) {
    if (beforeFrame_ && !beforeFrame_()) return;
    const auto now = Clock::now();
    const double delta = std::chrono::duration<double>(now - last).count();
    last = now;
    if (gameSeconds) {
      const double target = runtime_.time().time() + delta;
      runtime_.FrameAt(target < end ? target : end);
    } else {
      runtime_.Frame(static_cast<float>(delta));
    }
    if (afterFrame_) afterFrame_();
    if (gameSeconds && runtime_.time().time() >= end) return;
    nextFrame += frame;
    if (nextFrame < Clock::now()) nextFrame = Clock::now();
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace rovane
