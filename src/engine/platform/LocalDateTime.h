#pragma once

#include <cstdint>
#include <string>

namespace rovane {

// A local calendar date and time of day, to the second.
struct LocalDateTime {
  int year = 1;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;

  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;

  // Days from 0001-01-01 (proleptic Gregorian calendar) to this date.
  std::int64_t DaysSinceEpoch() const;
  std::int64_t SecondsSinceEpoch() const;
  static LocalDateTime FromSecondsSinceEpoch(std::int64_t seconds);
  LocalDateTime AddSeconds(std::int64_t seconds) const;
  // "2026-12-23 09:30:00", for log lines.
  std::string Text() const;
};

}  // namespace rovane
