#pragma once

#include <array>

namespace rovane {

// One daily lucky-box target: open `targetCount` boxes in a day to claim `rewardCount` diamonds.
struct BoxCountTarget {
  int id = 0;
  int targetCount = 0;
  int rewardCount = 0;
};

inline constexpr std::array<BoxCountTarget, 3> kBoxCountTargets = {{{1, 5, 50}, {2, 10, 100}, {3, 15, 200}}};

// The target of that id, or nullptr.
inline const BoxCountTarget* FindBoxCountTarget(int id) {
  for (const BoxCountTarget& target : kBoxCountTargets) {
    if (target.id == id) return &target;
  }
  return nullptr;
}

}  // namespace rovane
