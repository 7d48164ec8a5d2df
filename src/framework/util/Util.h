#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/LocalDateTime.h"
#include "engine/platform/WallClock.h"

namespace rovane {

// Small operations shared by the whole app: duration and day texts, timestamps.
class Util {
 public:
  // At least two digits: 5 gives "05", 123 gives "123".
  static std::string NumFormatting(std::int64_t num);
  // "mm:ss" under an hour, else "hh:mm:ss" with hours not limited to 24.
  static std::string GetStringByTime(std::int64_t sec);
  // Today's local date as yyyyMMdd. Zero-padded, so that no two days share a text (without padding
  // 15 January and 5 November of one year would both read "2026115").
  static std::string GetTodayTimeStr(const WallClock& clock);
  // Whole seconds from 0001-01-01 00:00 to the local date-time `dt`.
  static std::int64_t DateTime2SecondTime(const LocalDateTime& dt);
};

}  // namespace rovane
