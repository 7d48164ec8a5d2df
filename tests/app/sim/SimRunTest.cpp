/*
 * Plays whole simulated half hours and checks the files they leave behind. Each run writes to its
 * own subdirectory of the fixture's temporary directory, and the tests read back the CSV tables or
 * the saved store. An empty optional from Play means success; otherwise it holds the error text.
 */
#include "app/sim/SimRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/sim/SimSeedResult.h"
#include "app/support/HeadlessGame.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/core/PlayerKeys.h"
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
                                  LocalDateTime start = SimRun::kStartTime) {
    return SimRun::Play(tables_, *settings_, resources_, strategy, kHalfHour, seed, dir_ / name, start);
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

TEST_F(SimRunTest, AtMidnightThePlayerComesBackAndTakesTheNewDaysReward) {
  // Starting at 23:50, the half hour ends at 00:20 on the 24th, so the run crosses midnight once.
  ASSERT_EQ(Play(3, "night", SimStrategy::Idle, {2026, 12, 23, 23, 50, 0}), std::nullopt);
  std::string error;
  const std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(dir_ / "night/data", error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->GetInt(PlayerKeys::kDailyRewardId), 2);
  EXPECT_EQ(store->GetString(PlayerKeys::kDailyRewardTime), "20261224");
}

}  // namespace
}  // namespace rovane
