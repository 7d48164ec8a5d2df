#include "engine/store/StoreBackups.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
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

// Three backups a day for ten days: the newest five, and the newest of each of the last seven days.
TEST_F(StoreBackupsTest, KeepsTheNewestFiveAndTheNewestOfEachOfTheLastSevenDays) {
  auto store = Open();
  ASSERT_THAT(store, NotNull());
  constexpr int kDays = 10;
  constexpr std::int64_t kDay = std::int64_t{24} * 3600;
  const LocalDateTime first{2026, 12, 14, 8, 0, 0};
  for (int day = 0; day < kDays; ++day) {
    for (const int hours : {0, 4, 12}) {
      std::string error;
      ASSERT_TRUE(backups_.Take(*store, first.AddSeconds(day * kDay + hours * 3600LL), error)) << error;
    }
  }
  std::vector<std::string> kept;
  for (const StoreBackups::Backup& backup : backups_.List()) kept.push_back(StoreBackups::TimeText(backup.time));
  EXPECT_THAT(kept, ::testing::ElementsAre("2026-12-23 20:00:00", "2026-12-23 12:00:00", "2026-12-23 08:00:00",
                                           "2026-12-22 20:00:00", "2026-12-22 12:00:00", "2026-12-21 20:00:00",
                                           "2026-12-20 20:00:00", "2026-12-19 20:00:00", "2026-12-18 20:00:00",
                                           "2026-12-17 20:00:00"));
}

// A store that fails the full check (here its values changed behind its back) is never copied, and
// the good backups stay.
TEST_F(StoreBackupsTest, AStoreThatFailsTheFullCheckIsNeverCopied) {
  {
    auto store = Open();
    ASSERT_THAT(store, NotNull());
    store->SetString("rovGoldCount", "1.15B");
    std::string error;
    ASSERT_TRUE(backups_.Take(*store, kMorning, error)) << error;
  }
  std::string error;
  const auto store = SettingsStore::OpenReadOnly(dir_ / "settings.db", error);
  ASSERT_THAT(store, NotNull()) << error;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir_ / "settings.db").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(
      sqlite3_exec(db, "UPDATE entries SET value = '9.99c' WHERE key = 'rovGoldCount'", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
  EXPECT_FALSE(backups_.Take(*store, kMorning.AddSeconds(60), error));
  EXPECT_THAT(error, HasSubstr("the store fails its check, so no backup is taken (its values do not match"));
  ASSERT_EQ(backups_.List().size(), 1u);
  EXPECT_EQ(Gold(backups_.List().front().file), "1.15B");
}

TEST_F(StoreBackupsTest, WhatAKilledBackupOrRestoreLeftIsRemovedAndTheBackupsStay) {
  auto store = Open();
  ASSERT_THAT(store, NotNull());
  std::string error;
  ASSERT_TRUE(backups_.Take(*store, kMorning, error)) << error;
  const fs::path folder = dir_ / "backups";
  const std::vector<std::string> strays = {
      "settings-20261224-080000.db.part",     "settings-20261224-080000.db.part-journal",
      "settings-20261224-080000.db.part-wal", "settings-20261224-080000.db.part-shm",
      "settings-20261224-073000.db-journal",  "settings-20261224-073000.db-wal"};
  for (const std::string& name : strays) std::ofstream(folder / name) << "left";
  std::ofstream(dir_ / "settings.db.restoring") << "left";
  std::ofstream(dir_ / "settings.db-shm") << "left";
  backups_.RemoveStrays();
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
  EXPECT_THAT(left, ::testing::ElementsAre("settings-20261224-073000.db"));
  EXPECT_FALSE(fs::exists(dir_ / "settings.db.restoring"));
  EXPECT_FALSE(fs::exists(dir_ / "settings.db-shm"));
}

// Five restores within one second: each keeps what it replaced under a name of its own, and only
// the newest three of them stay.
TEST_F(StoreBackupsTest, RestoresWithinOneSecondKeepTheNewestThreeReplacedStoresUnderNamesOfTheirOwn) {
  {
    auto store = Open();
    ASSERT_THAT(store, NotNull());
    std::string error;
    ASSERT_TRUE(backups_.Take(*store, kMorning, error)) << error;
  }
  const StoreBackups::Backup backup = backups_.List().front();
  std::vector<fs::path> names;
  for (int i = 0; i < 5; ++i) {
    std::optional<fs::path> aside;
    std::string error;
    ASSERT_TRUE(backups_.PutBack(backup, StoreBackups::kReplacedMark, kMorning, aside, error)) << error;
    ASSERT_TRUE(aside.has_value());
    names.push_back(*aside);
  }
  EXPECT_EQ(names[0].filename(), "settings.db.replaced-20261224-073000");
  EXPECT_EQ(names[1].filename(), "settings.db.replaced-20261224-073000-2");
  EXPECT_EQ(names[4].filename(), "settings.db.replaced-20261224-073000-5");
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(fs::exists(names[i]), i >= 2) << names[i];
}

}  // namespace
}  // namespace rovane
