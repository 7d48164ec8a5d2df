/*
 * Turns an absolute time into a delay: work due at 11.5 with the clock at 10.0 waits 1.5 s, and a
 * time already past waits 0.
 */
#include "shell/ads/GameTimeAdClock.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace rovane {

double GameTimeAdClock::Now() const { return owner_.runtime().time().time(); }

void GameTimeAdClock::At(double when, std::function<void()> work) {
  owner_.Invoke(std::move(work), static_cast<float>(std::max(0.0, when - Now())));
}

}  // namespace rovane
