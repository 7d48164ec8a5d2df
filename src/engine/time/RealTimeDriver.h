#pragma once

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

  // Runs until quit, `beforeFrame` says stop, or `gameSeconds` of game time have passed.
  void Run(std::optional<double> gameSeconds);

 private:
  Runtime& runtime_;
  std::function<bool()> beforeFrame_;
  std::function<void()> afterFrame_;
};

}  // namespace rovane
