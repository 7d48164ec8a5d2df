#pragma once

#include "shell/ads/AdEventClock.h"

namespace rovane {

class Component;

// Delivers the simulated network's events on game time, as delayed calls of `owner` on the main
// loop: no thread and no sleeping, so virtual time can jump straight to the next event.
class GameTimeAdClock : public AdEventClock {
 public:
  explicit GameTimeAdClock(Component& owner) : owner_(owner) {}

  double Now() const override;
  void At(double when, std::function<void()> work) override;

 private:
  Component& owner_;
};

}  // namespace rovane
