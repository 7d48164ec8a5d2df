/*
 * Checks the general helper functions: duration and date texts, time conversion, first-entry
 * checks, cloning, links, permissions, parsing, distances, layer masks, random picks and file
 * digests. Most tests run a table of inputs and expected results, with rows chosen at the limits
 * where the result changes. What depends on the day gets a manual clock, and what remembers
 * something gets a store in memory, so neither the real date nor earlier runs matter. Tests that
 * touch the process itself, such as its time zone or the platform bridge, put it back when they
 * end.
 */
#include "framework/util/Util.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/config/Settings.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

TEST(UtilTest, DurationTextsSwitchToHoursAtOneHour) {
  // 3599 and 3600 lie on either side of the change of form. Hours are not turned into days and may
  // need three digits: 90061 is 25 * 3600 + 60 + 1, and 360000 is 100 hours.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "00:00"}, {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {90061, "25:01:01"}, {360000, "100:00:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Util::GetStringByTime(seconds), text) << seconds;
}

TEST(UtilTest, WordedDurationTextsHaveNoLeadingZeros) {
  struct Case {
    std::int64_t seconds;
    const char* chinese;
    const char* english;
  };
  // The hours are left out below 3600 seconds, but minutes and seconds are written even when they
  // are zero.
  const Case cases[] = {
      {0, "0分 0秒", "0m 0s"},
      {125, "2分 5秒", "2m 5s"},
      {3599, "59分 59秒", "59m 59s"},
      {3600, "1小时 0分 0秒", "1h 0m 0s"},
      {3725, "1小时 2分 5秒", "1h 2m 5s"},
      {90061, "25小时 1分 1秒", "25h 1m 1s"},
  };
  for (const auto& [seconds, chinese, english] : cases) {
    EXPECT_EQ(Util::GetStringByTimeCN(seconds), chinese) << seconds;
    EXPECT_EQ(Util::GetStringByTimeEN(seconds), english) << seconds;
  }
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
  // Without padding, 15 January and 5 November would both read "2026115".
  clock.Set({2026, 11, 5, 10, 0, 0});
  EXPECT_EQ(Util::GetTodayTimeStr(clock), "20261105");
  EXPECT_NE(Util::GetTodayTimeStr(clock), january15);
}

TEST(UtilTest, SecondTimeCountsFromYearOne) {
  EXPECT_EQ(Util::DateTime2SecondTime({1, 1, 1, 0, 0, 0}), 0);
  // One day apart at the same hour gives 24 * 3600 seconds, whatever the starting point.
  EXPECT_EQ(Util::DateTime2SecondTime({2026, 12, 23, 2, 0, 0}) - Util::DateTime2SecondTime({2026, 12, 22, 2, 0, 0}),
            86400);
}

// Sets the process's time zone for one test and puts the old one back.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    // The text is copied because setenv may overwrite or free what getenv points to.
    if (const char* old = std::getenv("TZ")) old_ = old;
    Apply(zone);
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;
  ~TimeZone() {
    if (old_) {
      Apply(old_->c_str());
    } else {
      // Setting an empty value is not the same as having none, so a variable that was missing is
      // removed again.
      unsetenv("TZ");
      tzset();
    }
  }

 private:
  static void Apply(const char* zone) {
    setenv("TZ", zone, 1);
    // Makes the C library read the changed variable, so that later local time conversions use it.
    tzset();
  }
  // Empty when the variable was not set before.
  std::optional<std::string> old_;
};

TEST(UtilTest, MillisecondTimesAreUniversalAndReadBackAsLocalTime) {
  // In this POSIX notation the sign is what has to be added to local time to get universal time,
  // so "CST-8" is eight hours ahead.
  const TimeZone beijing("CST-8");
  struct Case {
    LocalDateTime local;
    std::int64_t msec;
  };
  // The epoch is therefore 08:00 local time. In the last row 12:30:05 local is 04:30:05 universal
  // time, which is 1718425805 seconds after the epoch.
  const Case cases[] = {
      {{1970, 1, 1, 8, 0, 0}, 0},
      {{1970, 1, 1, 7, 59, 59}, -1000},
      {{2024, 6, 15, 12, 30, 5}, 1718425805000},
  };
  for (const auto& [local, msec] : cases) {
    EXPECT_EQ(Util::DateTime2Mesc(local), msec) << msec;
    EXPECT_EQ(Util::Msec2DateTime(msec), local) << msec;
  }
  // One millisecond before the epoch belongs to the second that began at 07:59:59. Cutting the
  // fraction off towards zero would give 08:00:00.
  EXPECT_EQ(Util::Msec2DateTime(-1), (LocalDateTime{1970, 1, 1, 7, 59, 59})) << "rounds down before 1970";
  EXPECT_EQ(Util::Msec2DateTime(1718425805999), (LocalDateTime{2024, 6, 15, 12, 30, 5}));
}

TEST(UtilTest, DateLimitHoldsFromThatDayOn) {
  // The limit day itself counts from midnight. The rows after it check that year, month and day
  // are compared as one date: 1 July has a smaller day but is later, and 31 December 2023 has a
  // larger month and day but is earlier.
  const std::pair<LocalDateTime, bool> cases[] = {
      {{2024, 6, 14, 23, 59, 59}, false}, {{2024, 6, 15, 0, 0, 0}, true},   {{2024, 7, 1, 0, 0, 0}, true},
      {{2025, 1, 1, 0, 0, 0}, true},      {{2023, 12, 31, 0, 0, 0}, false}, {{2024, 5, 20, 0, 0, 0}, false},
  };
  for (const auto& [today, limited] : cases) {
    EXPECT_EQ(Util::DateTimeLimit(2024, 6, 15, ManualWallClock(today)), limited)
        << today.year << "-" << today.month << "-" << today.day;
  }
}

TEST(UtilTest, TheFirstEntryOfEachDayIsNewAndRemembered) {
  const auto store = SettingsStore::OpenInMemory();
  ManualWallClock clock({2026, 12, 23, 9, 0, 0});
  EXPECT_TRUE(Util::IsTodayFirstEnterGame(*store, clock));
  EXPECT_EQ(store->GetInt(Util::kLastEnterYearKey), 2026);
  EXPECT_EQ(store->GetInt(Util::kLastEnterMonthKey), 12);
  EXPECT_EQ(store->GetInt(Util::kLastEnterDayKey), 23);
  // The call above stored the day as a side effect, so asking twice on one day gives two different
  // answers.
  EXPECT_FALSE(Util::IsTodayFirstEnterGame(*store, clock));
  clock.Set({2026, 12, 23, 23, 59, 59});
  EXPECT_FALSE(Util::IsTodayFirstEnterGame(*store, clock));
  // One second takes the clock from 23:59:59 to midnight of the 24th.
  clock.Advance(1);
  EXPECT_TRUE(Util::IsTodayFirstEnterGame(*store, clock)) << "after midnight";
  // A month or a year on, the same day of the month is a new day too.
  for (const LocalDateTime later : {LocalDateTime{2027, 1, 24}, LocalDateTime{2028, 1, 24}}) {
    // The stored date is 24 December 2026 at first. The first step changes month and year, the
    // second only the year, so comparing days or months alone would miss them.
    clock.Set(later);
    EXPECT_TRUE(Util::IsTodayFirstEnterGame(*store, clock)) << later.year << "-" << later.month;
  }
}

TEST(UtilTest, TheVeryFirstEntryIsNewOnce) {
  const auto store = SettingsStore::OpenInMemory();
  EXPECT_TRUE(Util::IsFirstEnterGame(*store));
  // The first call has already written the mark to the store, so the answer is true only once for
  // each store.
  EXPECT_FALSE(Util::IsFirstEnterGame(*store));
  EXPECT_FALSE(Util::IsFirstEnterGame(*store));
  EXPECT_EQ(store->GetInt(Util::kIsFirstEnterGameKey), 1);
}

// Something to find on a clone.
class Marker : public Component {};

TEST(UtilTest, AnItemStartsAtItsParentsOriginSwitchedOn) {
  Runtime runtime;
  GameObject& parent = runtime.activeScene().CreateObject("List");
  // Position, scale and active state all differ from what is expected below, so the test fails if
  // CreateItem leaves any of them as the template set it.
  const Prefab entry("Entry", [](GameObject& object) {
    object.AddComponent<Marker>();
    object.transform().localPosition = Vector3{5, 6, 0};
    object.transform().localScale = Vector3{2, 2, 2};
    object.SetActive(false);
  });
  Marker* item = Util::CreateItem<Marker>(entry, parent);
  ASSERT_NE(item, nullptr);
  const GameObject& clone = item->gameObject();
  EXPECT_EQ(clone.parent(), &parent);
  EXPECT_EQ(clone.transform().localPosition, (Vector3{0, 0, 0}));
  EXPECT_EQ(clone.transform().localScale, (Vector3{1, 1, 1}));
  EXPECT_TRUE(clone.activeSelf());
  EXPECT_EQ(Util::CreateItem<Marker>(Prefab("Empty", {}), parent), nullptr) << "a template without one";
}

class UtilLinksTest : public ::testing::Test {
 protected:
  UtilLinksTest() {
    // Records the addresses instead of opening them. The handler refers to this fixture, which is
    // why the destructor resets the bridge.
    PlatformBridge::SetUrlHandler([this](const std::string& url) { opened.push_back(url); });
  }
  ~UtilLinksTest() override { PlatformBridge::Reset(); }

  static Settings Parse(std::string_view text) {
    std::string error;
    std::optional<Settings> settings = Settings::Parse(text, "test.toml", error);
    EXPECT_TRUE(settings) << error;
    return *settings;
  }

  std::vector<std::string> opened;
};

TEST_F(UtilLinksTest, OpensTheConfiguredPagesAndRefusesMissingOnes) {
  // The third link is left out on purpose: it must open nothing, return false and log the name of
  // the missing key.
  const Settings settings =
      Parse("[links]\nbilibili = \"https://b.example/dulo\"\nqqGroup = \"https://qq.example/join\"\n");
  LogLines log;
  EXPECT_TRUE(Util::FollowBB(settings));
  EXPECT_TRUE(Util::JionQQ(settings));
  EXPECT_FALSE(Util::FollowXiaoHongShu(settings));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://b.example/dulo", "https://qq.example/join"}));
  EXPECT_EQ(log.errors, std::vector<std::string>{"no address set for links.xiaohongshu"});
}

TEST_F(UtilLinksTest, TheMarketPageIsTheDetailsOfThePackage) {
  Util::OpenOnMarket("com.dulo.rovane");
  EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.dulo.rovane"});
}

TEST(UtilTest, TheDesktopGrantsNoPermissionsAndSaysSo) {
  LogLines log;
  EXPECT_FALSE(Util::HasPermission("android.permission.CAMERA"));
  Util::RequestPermission("android.permission.CAMERA");
  // Only the first two lines are checked, and more may follow. The assertion stops the test before
  // it reads past the end of the list.
  ASSERT_GE(log.infos.size(), 2U);
  EXPECT_EQ(log.infos[0], "HasPermission android.permission.CAMERA  False");
  EXPECT_EQ(log.infos[1], "RequestPermission  android.permission.CAMERA");
}

TEST(UtilTest, NumberListsConvertOrFailAsAWhole) {
  struct Case {
    const char* text;
    std::optional<std::vector<int>> numbers;
  };
  // Spaces around a number and one leading sign are accepted. An empty part, a letter, a fraction,
  // a second sign or a value outside int gives no list at all, even when the other parts are good:
  // 2147483647 fits and 2147483648 does not.
  const Case cases[] = {
      {"1,2,3", std::vector<int>{1, 2, 3}},
      {" 4 ,+5,-6", std::vector<int>{4, 5, -6}},
      {"2147483647,-2147483648", std::vector<int>{2147483647, -2147483648}},
      {"7", std::vector<int>{7}},
      {"1,,2", std::nullopt},
      {"1,x", std::nullopt},
      {"2147483648", std::nullopt},
      {"1.5", std::nullopt},
      {"+-1", std::nullopt},
  };
  for (const auto& [text, numbers] : cases) EXPECT_EQ(Util::ConventString2IntBySplitSign(text, ','), numbers) << text;
}

TEST(UtilTest, KeyValueLinesKeepTheFirstValueAndTheLastKey) {
  // "title=first=second" is split at each sign and keeps only the part after the first one. The
  // second "name" line replaces the first, "lonely" has no sign and is dropped, and "empty=" is
  // kept with an empty value.
  const std::vector<std::string> lines = {"name = Rovane", "title=first=second", "lonely", " name = again ", "empty="};
  const std::map<std::string, std::string> expected = {{"name", "again"}, {"title", "first"}, {"empty", ""}};
  EXPECT_EQ(Util::String2Map(lines), expected);
}

TEST(UtilTest, ATextResourceReadsAsKeyValueLinesWhateverItsLineEnds) {
  const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "util-dic";
  std::filesystem::create_directories(root);
  // Binary mode keeps the three kinds of line end as written. The unnamed stream is destroyed at
  // the end of this statement, so the file is complete before it is read.
  std::ofstream(root / "pairs.txt", std::ios::binary) << "a = 1\r\nb=2\rc =3\nd";
  const Resources resources(root);
  const auto dic = Util::GetDicFromText(resources, "pairs.txt");
  ASSERT_TRUE(dic);
  EXPECT_EQ(*dic, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
  EXPECT_FALSE(Util::GetDicFromText(resources, "missing.txt"));
  std::filesystem::remove_all(root);
}

TEST(UtilTest, PathLengthsRunThroughThePointsInOrder) {
  EXPECT_FLOAT_EQ(Util::Vector3ListDistance(std::vector<Vector3>{{3, 4, 0}}, {0, 0, 0}), 5.0f);
  // The way from the origin to the first point is 5 and from there to the second 12, which makes
  // 17. The start counts as part of the path, but with no points there is no distance.
  EXPECT_FLOAT_EQ(Util::Vector3ListDistance(std::vector<Vector3>{{3, 4, 0}, {3, 4, 12}}, {0, 0, 0}), 17.0f);
  EXPECT_FLOAT_EQ(Util::Vector3ListDistance({}, {1, 2, 3}), 0.0f);
  EXPECT_FLOAT_EQ(Util::SqrDistance({1, 2, 3}, {4, 6, 3}), 25.0f);
}

TEST(UtilTest, LayerMaskBits) {
  // Layer n is bit n of a 32-bit mask. Layer 31 is the highest one, and layer 32 is refused even
  // with all bits set.
  const std::tuple<int, std::uint32_t, bool> cases[] = {
      {0, 0b1U, true}, {1, 0b1U, false}, {5, 0b100000U, true}, {31, 0x80000000U, true}, {32, 0xFFFFFFFFU, false},
  };
  for (const auto& [layer, mask, inMask] : cases) EXPECT_EQ(Util::IsInLayerMask(layer, mask), inMask) << layer;
}

TEST(UtilTest, MembershipOfNumbersAndObjects) {
  EXPECT_TRUE(Util::IsIntExistIntList(3, {1, 2, 3}));
  EXPECT_FALSE(Util::IsIntExistArray(4, std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(Util::IsIntExistArray(0, {}));
  int a = 0;
  int b = 0;
  const std::vector<int*> list = {&a};
  EXPECT_TRUE(Util::IsTExistTList(&a, list));
  EXPECT_FALSE(Util::IsTExistTList(&b, list));
  // A null pointer is simply not found, as the list holds none.
  EXPECT_FALSE(Util::IsTExistTList<int>(nullptr, list));
}

TEST(UtilTest, RandomPicksReachEveryElement) {
  Random random(7);
  const std::vector<int> values = {10, 20, 30};
  std::set<int> seen;
  // If the three values are equally likely, the chance that 100 picks miss one of them is below
  // 1e-16.
  for (int i = 0; i < 100; ++i) seen.insert(Util::GetRandomValueInArray(values, random));
  EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
}

}  // namespace
}  // namespace rovane

namespace rovane {
namespace {

TEST(UtilMd5Test, DigestsAFileAndGivesNothingForAMissingOne) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("rovane-md5-" + std::to_string(::getpid()));
  std::ofstream(file, std::ios::binary) << "The quick brown fox jumps over the lazy dog";
  EXPECT_EQ(Util::GetMD5HashFromFile(file), "9e107d9d372bb6826bd81d3542a419d6");
  // Opening with trunc and closing at once leaves an empty file. It still has a digest, unlike the
  // missing file below, which gives an empty text.
  std::ofstream(file, std::ios::binary | std::ios::trunc).close();
  EXPECT_EQ(Util::GetMD5HashFromFile(file), "d41d8cd98f00b204e9800998ecf8427e");
  std::filesystem::remove(file);
  EXPECT_EQ(Util::GetMD5HashFromFile(file), "");
}

}  // namespace
}  // namespace rovane
