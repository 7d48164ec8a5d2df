/*
 * Checks that imported settings are held back until Apply writes them over the store, with one
 * backup made on the way. The test follows Pending from false to true and back, then applies again
 * with nothing held.
 */
#include "app/ProfileRestart.h"

#include <gtest/gtest.h>

#include "engine/store/StoreBackups.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

using Entry = SettingsStore::Entry;
using ValueType = SettingsStore::ValueType;

TEST(ProfileRestartTest, AnImportKeptFromTheGameIsWrittenOnceAfterABackup) {
  const TestDirectory dir;
  std::string error;
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(dir / "data", error);
  ASSERT_TRUE(store) << error;
  store->SetString("userTimeId", "this install");
  store->SetString("rovGoldCount", "50");
  const LocalDateTime now{2026, 12, 24, 10, 0, 0};

  ProfileRestart restart;
  EXPECT_FALSE(restart.Pending());
  // One key replaces a stored value, one is new, and userTimeId is left out of the import, so it
  // must survive.
  restart.RestartWith({{"rovGoldCount", ValueType::String, "7M"}, {"maxid", ValueType::Int, "4"}});
  EXPECT_TRUE(restart.Pending()) << "the run ends";
  ASSERT_TRUE(restart.Apply(*store, dir / "data", now, error)) << error;
  EXPECT_FALSE(restart.Pending());
  // The comparison is ordered: entries are expected sorted by key, not in the order they were
  // written.
  EXPECT_EQ(store->Dump(), (std::vector<Entry>{{"maxid", ValueType::Int, "4"},
                                               {"rovGoldCount", ValueType::String, "7M"},
                                               {"userTimeId", ValueType::String, "this install"}}));
  EXPECT_EQ(StoreBackups(dir / "data").List().size(), 1u);

  ASSERT_TRUE(restart.Apply(*store, dir / "data", now, error)) << "nothing kept: nothing to do";
  EXPECT_EQ(StoreBackups(dir / "data").List().size(), 1u);
}

}  // namespace
}  // namespace rovane
