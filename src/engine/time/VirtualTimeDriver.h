#pragma once

namespace rovane {

class Runtime;

// Virtual time for tests and simulations: fixed-delta frames, or jumps from one due delayed call
// to the next so that hours of play take moments.
class VirtualTimeDriver {
 public:
  static constexpr float kDefaultStep = 1.0f / 30.0f;

  explicit VirtualTimeDriver(Runtime& runtime, float step = kDefaultStep) : runtime_(runtime), step_(step) {}

  void Step(int frames = 1);
  // Fixed-delta frames until `seconds` more of game time have passed (or the run quits).
  void RunFor(double seconds);
  // Frames only at the moments something is due, until `seconds` more of game time have passed,
  // the run quits or game time stops (a pause, a hold); only the last is presented.
  void RunFastFor(double seconds);

 private:
  Runtime& runtime_;
  float step_;
};

}  // namespace rovane
