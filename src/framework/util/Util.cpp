#include "framework/util/Util.h"

#include <cstdio>

namespace rovane {

namespace {
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kFirstTwoDigitNumber = 10;
}  // namespace

std::string Util::NumFormatting(std::int64_t num) {
  std::string text(num >= 0 && num < kFirstTwoDigitNumber ? 1 : 0, '0');
  text += std::to_string(num);
  return text;
}

std::string Util::GetStringByTime(std::int64_t sec) {
  const std::int64_t rest = sec % kSecondsPerHour;
  const std::string minutesAndSeconds =
      NumFormatting(rest / kSecondsPerMinute) + ":" + NumFormatting(rest % kSecondsPerMinute);
  if (sec < kSecondsPerHour) return minutesAndSeconds;
  return NumFormatting(sec / kSecondsPerHour) + ":" + minutesAndSeconds;
}

std::string Util::GetTodayTimeStr(const WallClock& clock) {
  const LocalDateTime now = clock.Now();
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", now.year, now.month, now.day);
  return text;
}

std::int64_t Util::DateTime2SecondTime(const LocalDateTime& dt) { return dt.SecondsSinceEpoch(); }

}  // namespace rovane
