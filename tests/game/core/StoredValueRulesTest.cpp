#include "game/core/StoredValueRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "game/base/BigNumber.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/ProfileFormat.h"
#include "game/support/GameHarness.h"
#include "support/LogLines.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Entry = SettingsStore::Entry;
using Type = SettingsStore::ValueType;

std::optional<Entry> Stored(const SettingsStore& store, const std::string& key) {
  for (const Entry& entry : store.Dump()) {
    if (entry.key == key) return entry;
  }
  return std::nullopt;
}

void Put(SettingsStore& store, const Entry& entry) {
  switch (entry.type) {
    case Type::Int:
      store.SetInt(entry.key, std::stoi(entry.value));
      break;
    case Type::Float:
      store.SetFloat(entry.key, std::stof(entry.value));
      break;
    case Type::String:
      store.SetString(entry.key, entry.value);
      break;
  }
}

// A value the rules do not hold is mended before the profile reads it, and the log says which
// key held what; `held` is what the store holds then (nullopt: deleted, so the key loads its default).
TEST(StoredValueRulesTest, AValueNotHeldIsMendedAtLoadWithALineNamingTheKeyAndWhatItHeld) {
  const std::string longName(100000, 'x');
  const struct {
    Entry stored;
    std::optional<Entry> held;
    std::string line;
  } cases[] = {
      {{"curPretigeCount", Type::Int, "-100000"},
       Entry{"curPretigeCount", Type::Int, "0"},
       "stored curPretigeCount holds int -100000: below 0"},
      {{"rovGoldCount", Type::String, "-5.00K"},
       Entry{"rovGoldCount", Type::String, "0"},
       "stored rovGoldCount holds string \"-5.00K\": negative; held to 0"},
      {{"rovDiamondCount", Type::String, "-1.00b"},
       Entry{"rovDiamondCount", Type::String, "0"},
       "stored rovDiamondCount holds string \"-1.00b\": negative"},
      {{"statPlayTime", Type::String, "7200"},
       Entry{"statPlayTime", Type::Int, "7200"},
       "stored statPlayTime holds string \"7200\": an int was expected; held to 7200"},
      {{"maxid", Type::Float, "18"},
       Entry{"maxid", Type::Int, "18"},
       "stored maxid holds float 18: an int was expected"},
      {{"statMerges", Type::Float, "1.5"}, std::nullopt, "stored statMerges holds float 1.5: an int was expected"},
      {{"systemLanguage", Type::String, longName},
       std::nullopt,
       "stored systemLanguage holds string \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" (100000 characters): longer "
       "than 64 characters; it loads its default"},
      {{"slotRunesSlotCount3", Type::Int, "1000"},
       Entry{"slotRunesSlotCount3", Type::Int, "3"},
       "stored slotRunesSlotCount3 holds int 1000: above 3"},
      {{"slot0index1", Type::Int, "999"}, std::nullopt, "stored slot0index1 holds int 999: no rune of the tables"},
      {{"curEquipmentType", Type::Int, "9"}, std::nullopt, "stored curEquipmentType holds int 9: above 7"},
      {{"musicVolume", Type::Float, "5"}, std::nullopt, "stored musicVolume holds float 5: outside [0, 1]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.key + " = " + c.stored.value.substr(0, 20));
    GameHarness game;
    Put(game.store(), c.stored);
    LogLines log;
    game.RestartAndStart();
    EXPECT_TRUE(std::any_of(log.errors.begin(), log.errors.end(), [&](const std::string& line) {
      return line.find(c.line) != std::string::npos;
    })) << ::testing::PrintToString(log.errors);
    const std::optional<Entry> now = Stored(game.store(), c.stored.key);
    if (c.held) {
      EXPECT_EQ(now, c.held);
    } else {
      EXPECT_NE(now, c.stored);
    }
  }
}

TEST(StoredValueRulesTest, APlayedProfileBreaksNoRuleAndHasNoKeyTheRulesDoNotName) {
  GameHarness game;
  game.Start();
  game.RunFor(3600);
  game.game().SaveGame();
  const StoredValueRules rules(ShippedTables());
  EXPECT_THAT(rules.Problems(game.store().Dump()), ::testing::IsEmpty());
  EXPECT_EQ(game.store().GetInt(ProfileFormat::kKey), ProfileFormat::kVersion);
  // A key the rules do not name would be left out of every import.
  for (const Entry& entry : game.store().Dump()) EXPECT_NE(rules.Find(entry.key), nullptr) << entry.key;
}

// A store file as the build before the profile-format key wrote it (store format 1, no seal, no
// profileFormat): it opens, loads as it was, and is converted.
TEST(StoredValueRulesTest, AStoredProfileOfTodaysFormatLoadsAsItWasAndIsConverted) {
  TestDirectory dir;
  fs::copy_file(fs::path(ROVANE_FIXTURES_DIR) / "played_profile_store_format1.store", dir / "settings.db");
  std::string error;
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(dir / "", error);
  ASSERT_NE(store, nullptr) << error;
  EXPECT_FALSE(store->HasKey(ProfileFormat::kKey));
  const std::string gold = store->GetString(PlayerKeys::kGoldCount);
  LogLines log;
  GameHarness game(std::move(store), ShippedTables());
  game.Start();
  EXPECT_THAT(log.errors, ::testing::IsEmpty());
  const PlayerData& player = game.player();
  EXPECT_EQ(player.goldCount.ToStoredText(), BigNumber::Parse(gold).ToStoredText());
  EXPECT_EQ(player.curPrestigeCount, 4);
  EXPECT_EQ(player.canGetPrestigeCount, 81);
  EXPECT_EQ(player.curMaxEquipmentId, 9);
  EXPECT_EQ(player.dailyRewardGetId, 2);
  EXPECT_EQ(player.slotInfoDataList[0]->runesSlotCount, 2);
  EXPECT_EQ(player.slotInfoDataList[0]->runes1Id, 3);
  EXPECT_EQ(game.store().GetInt("upgaradLevel1typeWeapon"), 6);
  EXPECT_EQ(game.store().GetInt(ProfileFormat::kKey), ProfileFormat::kVersion);
  EXPECT_EQ(game.store().FormatVersion(), SettingsStore::kFormatVersion);
}

}  // namespace
}  // namespace rovane
