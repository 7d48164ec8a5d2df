/*
 * Clamps a stored int to two inclusive ends and logs only when that changed it; lowest must not
 * exceed highest, as std::clamp requires.
 */
#include "game/core/StoredRange.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace rovane {

int HoldStoredInRange(std::string_view key, int stored, int lowest, int highest) {
  const int held = std::clamp(stored, lowest, highest);
  if (held != stored) {
    Log::Error("stored " + std::string(key) + " is out of range: " + std::to_string(stored) + ", held to " +
               std::to_string(held));
  }
  return held;
}

}  // namespace rovane
