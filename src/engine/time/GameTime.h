#pragma once

#include <cstdint>

namespace rovane {

// Game time: advances by each frame's delta while the application is not paused. Delayed calls
// and tweens are measured in it, so nothing game-timed runs during a pause.
class GameTime {
 public:
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  bool paused() const { return paused_; }

  void SetPaused(bool paused) { paused_ = paused; }
  // Starts a frame that ends at `target`; a paused frame does not move game time.
  void BeginFrameAt(double target) {
    const double next = paused_ || target < time_ ? time_ : target;
    deltaTime_ = static_cast<float>(next - time_);
    time_ = next;
    ++frameCount_;
  }

 private:
  double time_ = 0.0;
  float deltaTime_ = 0.0f;
  std::uint64_t frameCount_ = 0;
  bool paused_ = false;
};

}  // namespace rovane
