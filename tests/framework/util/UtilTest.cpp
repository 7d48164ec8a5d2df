#include "framework/util/Util.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

TEST(UtilTest, DurationTextsSwitchToHoursAtOneHour) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "00:00"}, {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {90061, "25:01:01"}, {360000, "100:00:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Util::GetStringByTime(seconds), text) << seconds;
}

TEST(UtilTest, NumFormattingPadsToTwoDigits) {
  EXPECT_EQ(Util::NumFormatting(5), "05");
  EXPECT_EQ(Util::NumFormatting(10), "10");
  EXPECT_EQ(Util::NumFormatting(123), "123");
}

TEST(UtilTest, DayTextIsZeroPaddedSoEveryDayDiffers) {
  ManualWallClock clock({2026, 1, 15, 10, 0, 0});
  EXPECT_EQ(Util::GetTodayTimeStr(clock), "20260115");
  const std::string january15 = Util::GetTodayTimeStr(clock);
  clock.Set({2026, 11, 5, 10, 0, 0});
  EXPECT_EQ(Util::GetTodayTimeStr(clock), "20261105");
  EXPECT_NE(Util::GetTodayTimeStr(clock), january15);
}

TEST(UtilTest, SecondTimeCountsFromYearOne) {
  EXPECT_EQ(Util::DateTime2SecondTime({1, 1, 1, 0, 0, 0}), 0);
  EXPECT_EQ(Util::DateTime2SecondTime({2026, 12, 23, 2, 0, 0}) - Util::DateTime2SecondTime({2026, 12, 22, 2, 0, 0}), 86400);
}

}  // namespace
}  // namespace rovane
