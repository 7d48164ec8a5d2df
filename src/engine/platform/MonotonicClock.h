#pragma once

namespace rovane {

// A clock that only moves forward, whatever the calendar clock is set to: how long something took
// inside one run (the time away from the game, for instance), so tests can move it.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  // Seconds from an arbitrary start that stays fixed for the life of the process.
  virtual double Seconds() const = 0;
};

// The machine's steady clock.
class SteadyMonotonicClock final : public MonotonicClock {
 public:
  double Seconds() const override;
};

// A clock that stands still until it is moved: tests and simulations.
class ManualMonotonicClock final : public MonotonicClock {
 public:
  double Seconds() const override { return seconds_; }
  void Advance(double seconds) { seconds_ += seconds; }

 private:
  double seconds_ = 0.0;
};

}  // namespace rovane
