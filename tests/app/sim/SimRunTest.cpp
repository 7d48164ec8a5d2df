#include "app/sim/SimRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/sim/SimSeedResult.h"
#include "app/support/HeadlessGame.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/db/EquipmentDBData.h"
#include "game/db/LevelDBData.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

constexpr double kHalfHour = 0.5;

std::string Contents(const std::filesystem::path& file) {
  std::ifstream stream(file);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

GameTables Tables() {
  std::string error;
  std::optional<GameTables> tables = GameTables::Load(std::filesystem::path(ROVANE_DATA_DIR) / "tables", error);
  if (!tables) ADD_FAILURE() << error;
  // The fixture calls this while initialising a member, so a failed load is recorded as a test
  // failure and empty tables are returned to let construction finish.
  return tables ? std::move(*tables) : GameTables{};
}

class SimRunTest : public ::testing::Test {
 protected:
  std::optional<std::string> Play(int seed, const std::string& name, SimStrategy strategy,
                                  LocalDateTime start = SimRun::kStartTime, double hours = kHalfHour) {
    return SimRun::Play(tables_, *settings_, resources_, SimPace::Of(strategy), hours, seed, dir_ / name, start);
  }

  TestDirectory dir_;
  GameTables tables_ = Tables();
  std::optional<Settings> settings_ = ShippedSettings();
  Resources resources_{ROVANE_DATA_DIR};
};

TEST_F(SimRunTest, ASeedPlaysTheSameGameEveryTime) {
  ASSERT_EQ(Play(7, "first", SimStrategy::Ads), std::nullopt);
  ASSERT_EQ(Play(7, "again", SimStrategy::Ads), std::nullopt);
  ASSERT_EQ(Play(8, "other", SimStrategy::Ads), std::nullopt);
  for (const char* file : {"timeline.csv", "milestones.csv"}) {
    const std::string first = Contents(dir_ / "first" / file);
    EXPECT_EQ(first, Contents(dir_ / "again" / file)) << file;
    // A different seed has to differ; this also catches missing files, which would read as equal
    // empty texts above.
    EXPECT_NE(first, Contents(dir_ / "other" / file)) << file;
  }
  std::string error;
  const std::optional<SimSeedResult> result = SimSeedResult::Read(7, dir_ / "first", error);
  ASSERT_TRUE(result) << error;
  // A row a minute, from the first second.
  EXPECT_EQ(result->rows.size(), 30U);
  EXPECT_TRUE(result->Milestone("first_merge"));
  EXPECT_GT(result->rows.back().output, result->rows.front().output);
}

TEST_F(SimRunTest, AtMidnightTheMachineComesBackAndTakesTheNewDaysReward) {
  ASSERT_EQ(Play(3, "night", SimStrategy::Machine, {2026, 12, 23, 23, 50, 0}), std::nullopt);
  std::string error;
  const std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(dir_ / "night/data", error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->GetInt(PlayerKeys::kDailyRewardId), 2);
  EXPECT_EQ(store->GetString(PlayerKeys::kDailyRewardTime), "20261224");
}

TEST_F(SimRunTest, APersonPlaysInSessionsAndIsPaidForTheTimeAway) {
  // Half an hour every two hours, over two and a half hours: two sessions, an hour of play.
  constexpr double kHours = 2.5;
  ASSERT_EQ(Play(5, "sessions", SimStrategy::Active, SimRun::kStartTime, kHours), std::nullopt);
  std::string error;
  const std::optional<SimSeedResult> result = SimSeedResult::Read(5, dir_ / "sessions", error);
  ASSERT_TRUE(result) << error;
  EXPECT_EQ(result->Milestone("played_hours"), 1.0);
  ASSERT_EQ(result->rows.size(), 60U);
  // A row each minute of play from its first second; the second session's first row comes after
  // the hour and a half away.
  EXPECT_EQ(result->rows[29].calendar, 29 * 60.0 + 1.0);
  EXPECT_EQ(result->rows[30].calendar, 2 * 3600.0 + 1.0);
  const std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(dir_ / "sessions/data", error);
  ASSERT_TRUE(store) << error;
  EXPECT_GT(store->GetInt(PlayerKeys::kStatOfflinePaid), 0);
}

TEST(SimDeadEndTest, ATableWhoseLevelHoldsMorePiecesThanTheBoardMakesADeadEnd) {
  // Weapon up to id 30: 24 pieces of different ids fill the board and none merges.
  constexpr int kHighest = 30;
  HeadlessGame game;
  std::vector<EquipmentDBData>& rows = game.tables().equipmentDB.dataList;
  const auto top = std::find_if(rows.begin(), rows.end(), [](const EquipmentDBData& row) {
    return row.equipmenttype == EquipmentType::Weapon && row.id == 10;
  });
  ASSERT_NE(top, rows.end());
  const EquipmentDBData tenth = *top;
  for (int id = 11; id <= kHighest; ++id) {
    EquipmentDBData row = tenth;
    row.id = id;
    rows.insert(std::find_if(rows.begin(), rows.end(),
                             [](const EquipmentDBData& r) { return r.equipmenttype != EquipmentType::Weapon; }),
                row);
  }
  for (LevelDBData& level : game.tables().levelDB.dataList) {
    if (level.equipmenttype == EquipmentType::Weapon) level.maxequipmentid = kHighest;
  }
  const auto board = [](int ids) {
    std::string text;
    for (int slot = 0; slot < PlayerData::kSlotCount; ++slot) {
      text += (slot > 0 ? "|" : "") + std::to_string(slot) + "-" + std::to_string(slot % ids + 1);
    }
    return text;
  };
  game.store().SetString(PlayerKeys::kSlotEquInfo, board(PlayerData::kSlotCount));
  game.Start();
  game.HoldForge();
  EXPECT_TRUE(SimRun::DeadEndNow());

  // The shipped tables cannot: a level has fewer ids than the board has slots, so a full board
  // holds a pair.
  HeadlessGame shipped;
  shipped.store().SetString(PlayerKeys::kSlotEquInfo, board(10));
  shipped.Start();
  shipped.HoldForge();
  EXPECT_FALSE(SimRun::DeadEndNow());
}

}  // namespace
}  // namespace rovane
