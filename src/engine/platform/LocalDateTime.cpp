/*
 * Converts between calendar fields and a linear count of seconds, so that date arithmetic becomes
 * integer addition. AddSeconds goes through SecondsSinceEpoch and back through
 * FromSecondsSinceEpoch, which carries overflow into minutes, days, months and years. Both
 * directions count years from 1 March inside 400-year eras, which puts the leap day last.
 */
#include "engine/platform/LocalDateTime.h"

#include <cstdio>

namespace rovane {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kDaysPerEra = 146097;  // 400 Gregorian years
constexpr std::int64_t kYearsPerEra = 400;

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // January and February belong to the previous March-based year.
  y -= m <= 2 ? 1 : 0;
  // Division truncates toward zero, so negative years are shifted first to round down: year -1
  // falls in era -1.
  const std::int64_t era = (y >= 0 ? y : y - (kYearsPerEra - 1)) / kYearsPerEra;
  const std::int64_t yoe = y - era * kYearsPerEra;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * kDaysPerEra + doe - 719468;
}

// Comes to -719162; subtracting it makes 0001-01-01 day 0.
constexpr std::int64_t kEpochDays = DaysFromCivil(1, 1, 1);

struct Civil {
  std::int64_t year;
  int month;
  int day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - (kDaysPerEra - 1)) / kDaysPerEra;
  const std::int64_t doe = z - era * kDaysPerEra;
  // Takes the leap days out before dividing by 365. On an era's last day, 146096, this gives
  // 145999 / 365 = 399; without the last term it would reach 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * kYearsPerEra + (m <= 2 ? 1 : 0), m, d};
}

}  // namespace

std::int64_t LocalDateTime::DaysSinceEpoch() const { return DaysFromCivil(year, month, day) - kEpochDays; }

std::int64_t LocalDateTime::SecondsSinceEpoch() const {
  return DaysSinceEpoch() * kSecondsPerDay + hour * kSecondsPerHour + minute * kSecondsPerMinute + second;
}

LocalDateTime LocalDateTime::FromSecondsSinceEpoch(std::int64_t seconds) {
  std::int64_t days = seconds / kSecondsPerDay;
  std::int64_t rest = seconds % kSecondsPerDay;
  // Before the epoch the remainder is negative: -1 second becomes day -1 at 86399, that is
  // 23:59:59.
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  const Civil civil = CivilFromDays(days + kEpochDays);
  return LocalDateTime{static_cast<int>(civil.year),
                       civil.month,
                       civil.day,
                       static_cast<int>(rest / kSecondsPerHour),
                       static_cast<int>(rest % kSecondsPerHour / kSecondsPerMinute),
                       static_cast<int>(rest % kSecondsPerMinute)};
}

LocalDateTime LocalDateTime::AddSeconds(std::int64_t seconds) const {
  return FromSecondsSinceEpoch(SecondsSinceEpoch() + seconds);
}

std::string LocalDateTime::Text() const {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return text;
}

}  // namespace rovane
