/*
 * Checks the calendar arithmetic of LocalDateTime: day and second counts from the start of year 1,
 * and seconds added or taken away across the ends of months and years.
 */
#include "engine/platform/LocalDateTime.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

TEST(LocalDateTimeTest, CountsSecondsFromTheFirstDayOfYearOne) {
  EXPECT_EQ((LocalDateTime{1, 1, 1, 0, 0, 0}).SecondsSinceEpoch(), 0);
  // One day and one second: 86400 + 1.
  EXPECT_EQ((LocalDateTime{1, 1, 2, 0, 0, 1}).SecondsSinceEpoch(), 86401);
  // 1970-01-01 is 719162 days after 0001-01-01.
  EXPECT_EQ((LocalDateTime{1970, 1, 1, 0, 0, 0}).DaysSinceEpoch(), 719162);
}

TEST(LocalDateTimeTest, AddingSecondsCrossesMonthsYearsAndLeapDays) {
  struct Case {
    LocalDateTime from;
    long long seconds;
    LocalDateTime to;
  };
  // 2024 has a 29 February and 2023 does not; the last case steps backwards.
  const Case cases[] = {
      {{2024, 2, 28, 23, 59, 59}, 1, {2024, 2, 29, 0, 0, 0}},
      {{2023, 2, 28, 23, 59, 59}, 1, {2023, 3, 1, 0, 0, 0}},
      {{2026, 12, 31, 23, 0, 0}, 3600, {2027, 1, 1, 0, 0, 0}},
      {{2027, 1, 1, 0, 0, 0}, -1, {2026, 12, 31, 23, 59, 59}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.from.AddSeconds(c.seconds), c.to) << c.from.year << "-" << c.from.month;
}

}  // namespace
}  // namespace rovane
