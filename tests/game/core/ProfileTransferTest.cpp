#include "game/core/ProfileTransfer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store/ProfileCode.h"
#include "engine/store/StoreBackups.h"
#include "game/core/PlayerKeys.h"
#include "game/support/GameHarness.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

using ::testing::HasSubstr;
using Entry = SettingsStore::Entry;
using ValueType = SettingsStore::ValueType;

class ProfileTransferTest : public ::testing::Test {
 protected:
  // Encodes the entries first, so that a case takes the path of a real code. A refusal is an empty
  // result with its reason in error.
  std::optional<std::vector<Entry>> Read(const std::vector<Entry>& entries, std::string& error) {
    return ProfileTransfer::Read(ProfileCode::Encode(entries), tables_, clock_, error);
  }

  GameTables tables_ = ShippedTables();
  ManualWallClock clock_{{2026, 12, 23, 9, 30, 0}};
};

TEST_F(ProfileTransferTest, AcceptsAPlayedProfile) {
  GameHarness game(tables_);
  game.Start();
  game.RunFor(600);
  // Export takes the store and not the running game, so progress has to be saved first.
  game.game().SaveGame();
  std::string error;
  const std::optional<std::string> code = ProfileTransfer::Export(game.store(), error);
  ASSERT_TRUE(code) << error;
  const std::optional<std::vector<Entry>> entries = ProfileTransfer::Read(*code, tables_, clock_, error);
  ASSERT_TRUE(entries) << error;
  EXPECT_FALSE(entries->empty());
}

TEST_F(ProfileTransferTest, RefusesWhatTheLoaderWouldHaveToMend) {
  const struct {
    Entry entry;
    const char* named;
  } cases[] = {
      {{std::string(PlayerKeys::kMaxId), ValueType::Int, "999"}, "maxid is out of range"},
      {{std::string(PlayerKeys::kGoldCount), ValueType::String, "lots"}, "rovGoldCount is not an amount"},
      {{std::string(PlayerKeys::kCurEquipmentType), ValueType::Int, "42"},
       "stored curEquipmentType holds int 42: above"},
      {{std::string(PlayerKeys::kSlotEquInfo), ValueType::String, "0-x|"}, "slot info piece is not two numbers"},
      {{std::string(PlayerKeys::kSlotEquInfo), ValueType::String, "0-2|5-99|"}, "slot 5 saved unknown equipment id 99"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(Read({c.entry}, error), std::nullopt) << c.entry.key;
    EXPECT_THAT(error, HasSubstr(c.named));
  }
}

TEST_F(ProfileTransferTest, RefusesHostileValuesNamingTheKeyAndWhatItHeld) {
  const struct {
    Entry entry;
    const char* named;
  } cases[] = {
      {{"curPretigeCount", ValueType::Int, "-100000"}, "stored curPretigeCount holds int -100000: below 0"},
      {{"rovGoldCount", ValueType::String, "-5.00K"}, "stored rovGoldCount holds string \"-5.00K\": negative"},
      {{"systemLanguage", ValueType::String, std::string(100000, 'x')}, "stored systemLanguage holds string"},
      {{"slotRunesSlotCount0", ValueType::Int, "1000"}, "stored slotRunesSlotCount0 holds int 1000: above 3"},
      {{"slot2index0", ValueType::Int, "999"}, "stored slot2index0 holds int 999: no rune of the tables"},
      {{"maxid", ValueType::String, "18"}, "stored maxid holds string \"18\": an int was expected"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(Read({c.entry}, error), std::nullopt) << c.entry.key;
    EXPECT_THAT(error, HasSubstr(c.named));
  }
}

TEST_F(ProfileTransferTest, LeavesKeysTheGameDoesNotKnowOut) {
  std::vector<Entry> entries = {{std::string(PlayerKeys::kCurPrestigeCount), ValueType::Int, "3"}};
  constexpr int kUnknown = 10000;
  for (int i = 0; i < kUnknown; ++i) entries.push_back({"junk" + std::to_string(i), ValueType::String, "x"});
  std::string error;
  const std::optional<std::vector<Entry>> read = Read(entries, error);
  ASSERT_TRUE(read) << error;
  EXPECT_THAT(*read, ::testing::ElementsAre(entries.front()));
}

TEST_F(ProfileTransferTest, RefusesAKeyNamedTwice) {
  std::string error;
  // Valid on its own: a repeated key is refused even when both values agree.
  const Entry gold{std::string(PlayerKeys::kGoldCount), ValueType::String, "5K"};
  EXPECT_EQ(Read({gold, gold}, error), std::nullopt);
  EXPECT_THAT(error, HasSubstr("twice"));
}

TEST_F(ProfileTransferTest, ImportKeepsTheInstallsOwnKeysAndDropsTheCodes) {
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
  store->SetString("userTimeId", "mine");
  // The entries do not name this key and the dump below lacks it: an import replaces progress
  // instead of merging into it.
  store->SetInt(PlayerKeys::kMaxId, 3);
  const std::vector<Entry> entries = {{"userTimeId", ValueType::String, "theirs"},
                                      {std::string(PlayerKeys::kGoldCount), ValueType::String, "5K"}};
  const TestDirectory dir;
  std::string error;
  ASSERT_TRUE(ProfileTransfer::Import(*store, dir / "data", entries, clock_.Now(), error)) << error;
  EXPECT_EQ(store->Dump(), (std::vector<Entry>{{std::string(PlayerKeys::kGoldCount), ValueType::String, "5K"},
                                               {"userTimeId", ValueType::String, "mine"}}));
  EXPECT_EQ(StoreBackups(dir / "data").List().size(), 1u);
}

}  // namespace
}  // namespace rovane
