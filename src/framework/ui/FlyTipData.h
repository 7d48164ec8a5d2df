#pragma once

#include <string>
#include <utility>

namespace rovane {

// A fly tip waiting in the queue: its text and how long it stays on screen, in seconds.
struct FlyTipData {
  FlyTipData(std::string _tip, float dur) : tip(std::move(_tip)), duration(dur) {}

  std::string tip;
  float duration;
};

}  // namespace rovane
