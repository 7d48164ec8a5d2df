#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace rovane {

class Runtime;

// Real time for the game: 30 frames a second, each frame's delta measured on the steady clock.
class RealTimeDriver {
 public:
  static constexpr int kFramesPerSecond = 30;

  // `beforeFrame` pumps platform events each frame, returning false ends the run; `afterFrame`
  // shows the frame just run (either may be empty).
  RealTimeDriver(Runtime& runtime, std::function<bool()> beforeFrame, std::function<void()> afterFrame = {})
      : runtime_(runtime), beforeFrame_(std::move(beforeFrame)), afterFrame_(std::move(afterFrame)) {}

  // Runs until quit, `beforeFrame` says stop, or `gameSeconds` of game time have passed. In the
  // browser it hands the frames to the browser's loop and never returns: the call unwinds to the
  // browser, and the loop ends the run itself.
  void Run(std::optional<double> gameSeconds);

  // One frame at the moment it is called, for a caller that paces the frames itself (a browser
  // calls it once per animation frame): false once the run is over. `end` is the game time at
  // which a run of limited length ends.
  bool Step(std::optional<double> end = std::nullopt);

 private:
  using Clock = std::chrono::steady_clock;

  Runtime& runtime_;
  std::function<bool()> beforeFrame_;
  std::function<void()> afterFrame_;
  // The game time a run of limited length ends at, set by Run.
  std::optional<double> end_;
  std::optional<Clock::time_point> last_;
  // Real seconds of a limited run spent with the game held.
  double heldSeconds_ = 0.0;
};

}  // namespace rovane
