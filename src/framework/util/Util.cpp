#include "framework/util/Util.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>

#include "engine/config/Settings.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/Digest.h"
#include "engine/text/ParseNumber.h"
#include "engine/text/Trim.h"

namespace rovane {

namespace {
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kFirstTwoDigitNumber = 10;
constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr int kTmBaseYear = 1900;
constexpr int kLayerCount = 32;
constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::string_view kMarketDetails = "market://details?id=";

struct HoursMinutesSeconds {
  std::int64_t hours;
  std::int64_t minutes;
  std::int64_t seconds;
};

// Hours are not capped. 3725 gives 1 hour and a rest of 125, so 2 minutes and 5 seconds. Division
// truncates towards zero, so negative input gives parts that are zero or negative.
HoursMinutesSeconds SplitTime(std::int64_t sec) {
  const std::int64_t rest = sec % kSecondsPerHour;
  return {sec / kSecondsPerHour, rest / kSecondsPerMinute, rest % kSecondsPerMinute};
}

// A signed decimal 32-bit number, spaces around and a leading '+' allowed.
std::optional<int> ParseLenientInt(std::string_view text) {
  text = Trim(text);
  // "+5" is passed on as "5", while "+-5" keeps its '+' so that it is not read as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return ParseNumber<int>(text);
}

struct TimeUnits {
  const char* hours;
  const char* minutes;
  const char* seconds;
};

// "{m}<min> {s}<sec>" under an hour, else "{h}<hour> {m}<min> {s}<sec>"; no leading zeros.
std::string UnitTimeText(std::int64_t sec, const TimeUnits& units) {
  const HoursMinutesSeconds c = SplitTime(sec);
  // With the units h, m and s, 90 gives "1m 30s" and 3600 gives "1h 0m 0s".
  std::string text = std::to_string(c.minutes) + units.minutes + " " + std::to_string(c.seconds) + units.seconds;
  if (sec < kSecondsPerHour) return text;
  return std::to_string(c.hours) + units.hours + " " + text;
}

// `text` cut at every one of `separators`; empty pieces included.
std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // Each cut drops one character, so a CR LF pair leaves an empty piece between two lines;
  // String2Map skips it for lack of '='.
  for (std::size_t end; (end = text.find_first_of(separators, start)) != std::string_view::npos; start = end + 1) {
    pieces.emplace_back(text.substr(start, end - start));
  }
  // The tail is added even when empty, so empty text gives one empty piece, not none.
  pieces.emplace_back(text.substr(start));
  return pieces;
}

bool OpenConfigured(const Settings& settings, const char* key) {
  const std::string url = settings.GetString(key);
  if (url.empty()) {
    Log::Error(std::string("no address set for ") + key);
    return false;
  }
  // The result true means that an address was set and handed over, not that anything opened.
  PlatformBridge::OpenURL(url);
  return true;
}
}  // namespace

std::string Util::NumFormatting(std::int64_t num) {
  // One '0' or none: 7 gives "07", 12 stays "12", and a negative number gets no padding.
  std::string text(num >= 0 && num < kFirstTwoDigitNumber ? 1 : 0, '0');
  text += std::to_string(num);
  return text;
}

std::string Util::GetStringByTime(std::int64_t sec) {
  const HoursMinutesSeconds c = SplitTime(sec);
  std::string minutesAndSeconds = NumFormatting(c.minutes) + ":" + NumFormatting(c.seconds);
  // 125 gives "02:05" and 3725 gives "01:02:05".
  if (sec < kSecondsPerHour) return minutesAndSeconds;
  return NumFormatting(c.hours) + ":" + minutesAndSeconds;
}

std::string Util::GetStringByTimeCN(std::int64_t sec) { return UnitTimeText(sec, {"小时", "分", "秒"}); }

std::string Util::GetStringByTimeEN(std::int64_t sec) { return UnitTimeText(sec, {"h", "m", "s"}); }

std::string Util::GetTodayTimeStr(const WallClock& clock) {
  const LocalDateTime now = clock.Now();
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", now.year, now.month, now.day);
  return text;
}

std::int64_t Util::DateTime2SecondTime(const LocalDateTime& dt) { return dt.SecondsSinceEpoch(); }

std::int64_t Util::DateTime2Mesc(const LocalDateTime& date) {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
  local.tm_year = date.year - kTmBaseYear;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_hour = date.hour;
  local.tm_min = date.minute;
  local.tm_sec = date.second;
  // Let the C library decide whether summer time applies.
  local.tm_isdst = -1;
  // Widened before the multiplication, which could overflow a 32-bit time type. A time that mktime
  // cannot represent comes back as -1 and gives -1000 here.
  return static_cast<std::int64_t>(std::mktime(&local)) * kMillisecondsPerSecond;
}

// Drops the milliseconds. -1500 divides to -1 with remainder -500, so the correction makes it -2;
// truncation alone would land one second late.
LocalDateTime Util::Msec2DateTime(std::int64_t t) {
  // Whole seconds, rounded down also before 1970.
  const auto seconds = static_cast<std::time_t>(t / kMillisecondsPerSecond - (t % kMillisecondsPerSecond < 0 ? 1 : 0));
  // Copied at once, because localtime returns a pointer to storage that later calls may overwrite.
  const std::tm local = *std::localtime(&seconds);
  return LocalDateTime{
      local.tm_year + kTmBaseYear, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

bool Util::DateTimeLimit(int year, int month, int day, const WallClock& clock) {
  const LocalDateTime now = clock.Now();
  // Both dates are built without a time of day, so the limit day itself already counts as reached.
  return LocalDateTime{now.year, now.month, now.day}.DaysSinceEpoch() >=
         LocalDateTime{year, month, day}.DaysSinceEpoch();
}

bool Util::IsTodayFirstEnterGame(SettingsStore& store, const WallClock& clock) {
  const LocalDateTime today = clock.Now();
  // Any difference counts as a new day, including a clock set back to an earlier date.
  if (store.GetInt(kLastEnterYearKey) == today.year && store.GetInt(kLastEnterMonthKey) == today.month &&
      store.GetInt(kLastEnterDayKey) == today.day) {
    return false;
  }
  // Asking also records the day, so a second call today returns false; a caller that needs the
  // answer twice must keep it.
  store.SetInt(kLastEnterYearKey, today.year);
  store.SetInt(kLastEnterMonthKey, today.month);
  store.SetInt(kLastEnterDayKey, today.day);
  return true;
}

bool Util::IsFirstEnterGame(SettingsStore& store) {
  // A stored 0 counts as the first entry and becomes 1, so the next call returns false.
  const int entered = store.GetInt(kIsFirstEnterGameKey);
  if (entered > 0) return false;
  store.SetInt(kIsFirstEnterGameKey, entered + 1);
  return true;
}

bool Util::IsInLayerMask(int layer, std::uint32_t layerMask) {
  // The range is tested first, because shifting by a negative count or by 32 and more is
  // undefined. Mask 5 (binary 101) holds layers 0 and 2 but not 1.
  return layer >= 0 && layer < kLayerCount && (layerMask >> layer & 1U) != 0;
}

void Util::OpenOnMarket(const std::string& bundleId) {
  PlatformBridge::OpenURL(std::string(kMarketDetails) + bundleId);
}

bool Util::FollowBB(const Settings& settings) { return OpenConfigured(settings, kBilibiliLink); }

bool Util::FollowXiaoHongShu(const Settings& settings) { return OpenConfigured(settings, kXiaoHongShuLink); }

bool Util::JionQQ(const Settings& settings) { return OpenConfigured(settings, kQQGroupLink); }

bool Util::HasPermission(std::string_view perStr) {
  const bool granted = PlatformBridge::HasPermission(perStr);
  Log::Info("HasPermission " + std::string(perStr) + "  " + (granted ? "True" : "False"));
  return granted;
}

void Util::RequestPermission(std::string_view permission) {
  Log::Info("RequestPermission  " + std::string(permission));
  PlatformBridge::RequestPermission(permission);
}

bool Util::IsIntExistArray(int val, std::span<const int> arr) {
  return std::find(arr.begin(), arr.end(), val) != arr.end();
}

std::optional<std::vector<int>> Util::ConventStringList2IntList(std::span<const std::string> strList) {
  std::vector<int> numbers;
  numbers.reserve(strList.size());
  for (const std::string& text : strList) {
    const std::optional<int> number = ParseLenientInt(text);
    // One bad entry rejects the whole list, so the numbers never shift against their positions. An
    // empty list gives an empty vector.
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

std::optional<std::vector<int>> Util::ConventString2IntBySplitSign(std::string_view splitStr, char sign) {
  // The temporary pieces live until the call returns, long enough for the span over them. "1, 2"
  // cut at ',' gives {1, 2}, as the space is trimmed during parsing.
  return ConventStringList2IntList(Split(splitStr, std::string_view(&sign, 1)));
}

std::optional<std::map<std::string, std::string>> Util::GetDicFromText(const Resources& resources,
                                                                       std::string_view path) {
  const std::optional<std::string> text = resources.LoadText(path);
  if (!text) return std::nullopt;
  return String2Map(Split(*text, kLineBreaks));
}

std::map<std::string, std::string> Util::String2Map(std::span<const std::string> lines) {
  std::map<std::string, std::string> map;
  for (const std::string& line : lines) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string_view rest = std::string_view(line).substr(equals + 1);
    // The value ends at a second '=', so "a = b = c" maps "a" to "b"; without one, npos makes
    // substr take the whole rest. A repeated key keeps its last value.
    map[std::string(Trim(std::string_view(line).substr(0, equals)))] =
        std::string(Trim(rest.substr(0, rest.find('='))));
  }
  return map;
}

// Leaves out the square root, so compare the result with a squared limit: a distance of 5 gives
// 25.
float Util::SqrDistance(const Vector3& a, const Vector3& b) {
  const Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The leg from currentPos to the first point counts too: from 0 by way of 3 to 7 on one axis gives
// 3 + 4 = 7. An empty list gives 0.
float Util::Vector3ListDistance(std::span<const Vector3> vList, const Vector3& currentPos) {
  float length = 0.0f;
  Vector3 from = currentPos;
  for (const Vector3& point : vList) {
    length += std::sqrt(SqrDistance(from, point));
    from = point;
  }
  return length;
}

std::string Util::GetMD5HashFromFile(const std::filesystem::path& filePath) {
  std::ifstream file(filePath, std::ios::binary);
  if (!file) {
    Log::Error("cannot read " + filePath.string() + " for its MD5 digest");
    return "";
  }
  Digest digest(Digest::Kind::kMd5);
  constexpr std::size_t kChunk = std::size_t{64} * 1024;
  std::vector<char> buffer(kChunk);
  while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || file.gcount() > 0) {
    digest.Add(std::string_view(buffer.data(), static_cast<std::size_t>(file.gcount())));
  }
  if (file.bad()) {
    Log::Error("reading " + filePath.string() + " failed while taking its MD5 digest");
    return "";
  }
  return digest.Hex();
}

std::string Util::GetMD5HashFromText(std::string_view text) { return Digest::HexOf(Digest::Kind::kMd5, text); }

std::string Util::GetSHA1HashFromText(std::string_view text) { return Digest::HexOf(Digest::Kind::kSha1, text); }

}  // namespace rovane
