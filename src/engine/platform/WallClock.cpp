/*
 * Reads the machine's local time through the C library and shifts tm's fields to calendar
 * numbering, so January becomes month 1.
 */
#include "engine/platform/WallClock.h"

#include <ctime>

namespace rovane {

namespace {
constexpr int kTmBaseYear = 1900;
}

LocalDateTime SystemWallClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalDateTime{
      local.tm_year + kTmBaseYear, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace rovane
