#include "app/StoreKeeper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/WallClock.h"
#include "engine/store/SettingsStore.h"
#include "support/LogLines.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

using std::chrono::minutes;

TEST(StoreKeeperTest, BacksUpOnceTheGameHasLoadedThenOncePerHourOfPlay) {
  const TestDirectory dir;
  LogLines log;
  std::string error;
  const std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(dir / "", error);
  ASSERT_NE(store, nullptr) << error;
  ManualWallClock clock({2026, 12, 24, 7, 0, 0});
  const StoreRecovery::Opened opened;
  std::chrono::steady_clock::time_point now{};
  // The lambda reads now by reference, so assigning to that variable later moves the keeper's
  // time.
  StoreKeeper keeper(*store, dir / "", clock, opened, [&now] { return now; });
  const StoreBackups backups(dir / "");

  // The launch scenes come first: no backup until the game has loaded.
  keeper.Frame([] { return false; });
  EXPECT_TRUE(backups.List().empty());
  keeper.Frame([] { return true; });
  EXPECT_EQ(backups.List().size(), 1u);
  // Minutes are counted from the first backup. The jump from 120 to 600 minutes adds one backup,
  // not eight, because only one frame runs after it.
  const struct {
    int minutesLater;
    std::size_t backups;
  } steps[] = {{1, 1}, {59, 1}, {60, 2}, {119, 2}, {120, 3}, {600, 4}};
  for (const auto& step : steps) {
    now = std::chrono::steady_clock::time_point{} + minutes(step.minutesLater);
    clock.Set(LocalDateTime{2026, 12, 24, 7, 0, 0}.AddSeconds(step.minutesLater * 60LL));
    keeper.Frame([] { return true; });
    EXPECT_EQ(backups.List().size(), step.backups) << step.minutesLater << " minutes";
  }
  EXPECT_TRUE(log.errors.empty());
}

// A file named `backups` stands where the folder should be: every backup fails. The player is told
// once a day, the log every time.
TEST(StoreKeeperTest, AFailedBackupIsToldToThePlayerOnceADay) {
  const TestDirectory dir;
  LogLines log;
  std::string error;
  const std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(dir / "", error);
  ASSERT_NE(store, nullptr) << error;
  std::ofstream(dir / "backups") << "not a folder";
  ManualWallClock clock({2026, 12, 24, 7, 0, 0});
  const StoreRecovery::Opened opened;
  std::chrono::steady_clock::time_point now{};
  std::vector<std::string> told;
  StoreKeeper keeper(
      *store, dir / "", clock, opened, [&now] { return now; },
      [&told](const std::string& text) { told.push_back(text); });
  keeper.Frame([] { return true; });
  ASSERT_EQ(told.size(), 1u);
  EXPECT_THAT(told[0], ::testing::HasSubstr("cannot make the backup folder " + (dir / "backups").string()));
  for (const int hours : {1, 2, 16}) {
    now = std::chrono::steady_clock::time_point{} + std::chrono::hours(hours);
    clock.Set(LocalDateTime{2026, 12, 24, 7, 0, 0}.AddSeconds(hours * 3600LL));
    keeper.Frame([] { return true; });
  }
  EXPECT_EQ(told.size(), 1u) << "the same day";
  EXPECT_EQ(told.size() + 3, log.errors.size()) << "each failure is in the log";
  now += std::chrono::hours(1);
  clock.Set({2026, 12, 25, 0, 30, 0});
  keeper.Frame([] { return true; });
  EXPECT_EQ(told.size(), 2u) << "a new day";
}

}  // namespace
}  // namespace rovane
