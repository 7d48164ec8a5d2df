#pragma once

#include <cstdint>

namespace rovane {

// Game time: advances by each frame's delta while the application is not paused and the game is
// not held (a box that only lets the player quit holds it, whatever the window does meanwhile). Delayed calls
// and tweens are measured in it, so nothing game-timed runs during a pause.
class GameTime {
 public:
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  bool paused() const { return paused_; }
  bool held() const { return held_; }
  // Whether game time stands still, for either reason.
  bool stopped() const { return paused_ || held_; }

  void SetPaused(bool paused) { paused_ = paused; }
  void SetHeld(bool held) { held_ = held; }
  // Starts a frame that ends at `target`; a stopped frame does not move game time.
  void BeginFrameAt(double target) {
    const double next = stopped() || target < time_ ? time_ : target;
    deltaTime_ = static_cast<float>(next - time_);
    time_ = next;
    ++frameCount_;
  }

 private:
  double time_ = 0.0;
  float deltaTime_ = 0.0f;
  std::uint64_t frameCount_ = 0;
  bool paused_ = false;
  bool held_ = false;
};

}  // namespace rovane
