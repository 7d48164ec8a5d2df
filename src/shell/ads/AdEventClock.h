#pragma once

#include <functional>

namespace rovane {

// Where and when the simulated ad network delivers its events: on game time on the main loop
// (headless, tests), or on a thread of its own in real time (a window), as a real SDK does.
class AdEventClock {
 public:
  virtual ~AdEventClock() = default;
  // Seconds on this clock's own time line.
  virtual double Now() const = 0;
  // Runs `work` once the clock reaches `when`, on the clock's delivery thread.
  virtual void At(double when, std::function<void()> work) = 0;
};

}  // namespace rovane
