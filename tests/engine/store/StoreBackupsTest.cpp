/*
 * Exercises StoreBackups on store files in a test directory: a live SettingsStore is written to
 * and copied with Take, and the copies are read back by opening them as stores of their own. Times
 * are passed in rather than read from a clock, so file names and order can be predicted. List
 * gives the newest backup first, and the tests lean on that order to pick the one to damage or put
 * back.
 */
#include "engine/store/StoreBackups.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "support/DamagedStore.h"
#include "support/LogLines.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::NotNull;

constexpr LocalDateTime kMorning{2026, 12, 24, 7, 30, 0};

class StoreBackupsTest : public ::testing::Test {
 protected:
  // A failed open is only recorded here, since the ASSERT_ macros need a function returning void;
  // callers therefore assert on the pointer before they use it.
  std::unique_ptr<SettingsStore> Open() {
    std::string error;
    auto store = SettingsStore::OpenFile(dir_ / "", error);
    EXPECT_THAT(store, NotNull()) << error;
    return store;
  }
  // After a failed open this returns an empty string, so the caller's comparison fails instead of
  // a null store being read.
  std::string Gold(const fs::path& file) {
    std::string error;
    const auto store = SettingsStore::OpenReadOnly(file, error);
    EXPECT_THAT(store, NotNull()) << error;
    return store ? store->GetString("rovGoldCount") : "";
  }

  LogLines log_;
  TestDirectory dir_;
  // Declared after dir_ because its initializer uses that directory's path.
  StoreBackups backups_{dir_ / ""};
};

TEST_F(StoreBackupsTest, KeepsTheNewestFiveNewestFirst) {
  auto store = Open();
  ASSERT_THAT(store, NotNull());
  constexpr int kTaken = 7;
  for (int i = 0; i < kTaken; ++i) {
    store->SetString("rovGoldCount", std::to_string(i));
    std::string error;
    ASSERT_TRUE(backups_.Take(*store, kMorning.AddSeconds(3600LL * i), error)) << error;
  }
  const std::vector<StoreBackups::Backup> kept = backups_.List();
  ASSERT_EQ(kept.size(), StoreBackups::kKept);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    // With seven taken and the newest first, index 0 is backup 6 and index 4 is backup 2; backups
    // 0 and 1 were dropped.
    const int taken = kTaken - 1 - static_cast<int>(i);
    EXPECT_EQ(kept[i].time, kMorning.AddSeconds(3600LL * taken));
    EXPECT_EQ(Gold(kept[i].file), std::to_string(taken));
  }
  // Backup 6 was taken six hours after 07:30, hence 13:30.
  EXPECT_EQ(kept[0].file.filename(), "settings-20261224-133000.db");
  EXPECT_EQ(StoreBackups::TimeText(kept[0].time), "2026-12-24 13:30:00");
}

TEST_F(StoreBackupsTest, TwoBackupsInOneSecondAreBothKept) {
  auto store = Open();
  ASSERT_THAT(store, NotNull());
  std::string error;
  ASSERT_TRUE(backups_.Take(*store, kMorning, error)) << error;
  // The time equals that of the call above, so a file name built from the time alone would
  // collide.
  ASSERT_TRUE(backups_.Take(*store, kMorning, error)) << error;
  EXPECT_EQ(backups_.List().size(), 2u);
}

TEST_F(StoreBackupsTest, TheNewestGoodBackupSkipsADamagedOne) {
  auto store = Open();
  ASSERT_THAT(store, NotNull());
  for (int i = 0; i < 100; ++i) store->SetString("key" + std::to_string(i), std::string(20, 'v'));
  std::string error;
  ASSERT_TRUE(backups_.Take(*store, kMorning, error)) << error;
  ASSERT_TRUE(backups_.Take(*store, kMorning.AddSeconds(60), error)) << error;
  // The front is the backup taken 60 seconds later, so the search has to pass it and fall back to
  // the one from kMorning.
  DamageEntriesPage(backups_.List().front().file, 7);

  std::vector<std::string> skipped;
  const std::optional<StoreBackups::Backup> good = backups_.NewestGood(skipped);
  ASSERT_TRUE(good.has_value());
  EXPECT_EQ(good->time, kMorning);
  ASSERT_EQ(skipped.size(), 1u);
  EXPECT_THAT(skipped[0], HasSubstr("is damaged"));
}

TEST_F(StoreBackupsTest, PuttingBackIsRefusedWhileAStoreHoldsTheFileAndKeepsWhatItReplaces) {
  auto store = Open();
  ASSERT_THAT(store, NotNull());
  store->SetString("rovGoldCount", "1.15B");
  std::string error;
  ASSERT_TRUE(backups_.Take(*store, kMorning, error)) << error;
  store->SetString("rovGoldCount", "2B");
  const StoreBackups::Backup backup = backups_.List().front();

  std::optional<fs::path> aside;
  EXPECT_FALSE(backups_.PutBack(backup, StoreBackups::kReplacedMark, kMorning, aside, error));
  EXPECT_THAT(error, HasSubstr("in use"));
  EXPECT_EQ(store->GetString("rovGoldCount"), "2B") << "the running store is untouched";

  // Closing the store lets go of the file, after which the same call succeeds.
  store.reset();
  ASSERT_TRUE(backups_.PutBack(backup, StoreBackups::kReplacedMark, kMorning, aside, error)) << error;
  ASSERT_TRUE(aside.has_value());
  EXPECT_EQ(aside->filename(), "settings.db.replaced-20261224-073000");
  EXPECT_EQ(Gold(*aside), "2B");
  EXPECT_EQ(Gold(dir_ / "settings.db"), "1.15B");
  // A write-ahead log left by the replaced database would not belong to the one put back, so none
  // may lie beside it.
  EXPECT_FALSE(fs::exists(dir_ / "settings.db-wal"));
  auto reopened = Open();
  ASSERT_THAT(reopened, NotNull());
  EXPECT_EQ(reopened->GetString("rovGoldCount"), "1.15B");
}

}  // namespace
}  // namespace rovane
