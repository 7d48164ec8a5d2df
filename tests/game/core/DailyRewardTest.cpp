#include <gtest/gtest.h>

#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/db/DailyRewardDBData.h"
#include "game/support/GameHarness.h"
#include "game/support/TestTables.h"

namespace rovane {
namespace {

constexpr long long kDay = 24LL * 3600;

// The test calendar: day 1 pays 20 diamonds, day 2 two hours of output, day 3 box 1.
class DailyRewardTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(); }
  PlayerData& player() { return game.player(); }
  const DailyRewardDBData& day(int id) {
    return game.data().tables().dailyRewardDB.dataList[static_cast<size_t>(id - 1)];
  }
  // The clock moves by `days` and the game is opened again: a claim is judged by the day at load.
  void NextRun(long long days) {
    game.clock().Advance(days * kDay);
    game.RestartAndStart();
  }
  std::vector<bool> Claimable() {
    std::vector<bool> claimable;
    for (const DailyRewardDBData& row : game.data().tables().dailyRewardDB.dataList)
      claimable.push_back(player().CanGetDailyReward(row));
    return claimable;
  }

  GameHarness game{MakeTestTables()};
};

TEST_F(DailyRewardTest, ANewPlayerCanClaimDayOneOnlyAndOnceADay) {
  EXPECT_EQ(Claimable(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(player().GetDailyReward(day(2)).ok());  // not the calendar's next day
  EXPECT_EQ(player().dailyRewardGetId, 0);
  ASSERT_TRUE(player().GetDailyReward(day(1)).ok());
  // Claim and diamonds reach the store together, before any save.
  EXPECT_EQ(game.store().GetString(PlayerKeys::kDiamondCount), "30.00");
  EXPECT_EQ(game.store().GetInt(PlayerKeys::kDailyRewardId), 1);
  EXPECT_EQ(game.store().GetString(PlayerKeys::kDailyRewardTime), "20261223");

  EXPECT_EQ(Claimable(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(player().GetDailyReward(day(1)).ok());
  EXPECT_FALSE(player().GetDailyReward(day(2)).ok());
  NextRun(0);
  EXPECT_FALSE(player().GetDailyReward(day(2)).ok());  // the same day after a restart
  EXPECT_EQ(player().diamondCount.ToText(), "30.00");
}

TEST_F(DailyRewardTest, SkippedDaysLoseNothingAndTheCalendarNeverStartsOver) {
  ASSERT_TRUE(player().GetDailyReward(day(1)).ok());
  NextRun(3);
  EXPECT_EQ(Claimable(), (std::vector<bool>{false, true, false}));  // day 2, not day 4
  game.seams.totalOutputSpeed = BigNumber(1000.0);
  ASSERT_TRUE(player().GetDailyReward(day(2)).ok());
  EXPECT_EQ(game.store().GetString(PlayerKeys::kGoldCount), BigNumber(7200050.0).ToStoredText());  // 50 + 2 h of 1K/s
  NextRun(1);
  ASSERT_TRUE(player().GetDailyReward(day(3)).ok());
  EXPECT_EQ(game.seams.openedBoxes, std::vector<int>{1});
  NextRun(1);
  EXPECT_EQ(Claimable(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(player().IsGetTodayDailyReward());  // the badge still shows on a new day
}

TEST_F(DailyRewardTest, AClockSetBackPaysNothing) {
  ASSERT_TRUE(player().GetDailyReward(day(1)).ok());
  NextRun(-1);
  EXPECT_TRUE(player().IsGetTodayDailyReward());
  EXPECT_FALSE(player().GetDailyReward(day(2)).ok());
  EXPECT_EQ(player().dailyRewardGetId, 1);
  NextRun(2);  // the day after the claim
  EXPECT_TRUE(player().GetDailyReward(day(2)).ok());
}

TEST_F(DailyRewardTest, AGoldDayPaysAtLeastABoardOfTheLevelsLowestPiece) {
  // The lowest Weapon earns 10 a second: 24 of them 240, two hours of that 1,728,000.
  struct Case {
    double board;
    double paid;
  };
  for (const Case c : {Case{0.0, 1728000.0}, Case{100.0, 1728000.0}, Case{500.0, 3600000.0}}) {
    game.store().DeleteAll();
    game.RestartAndStart();
    ASSERT_TRUE(player().GetDailyReward(day(1)).ok());
    NextRun(1);
    game.seams.totalOutputSpeed = BigNumber(c.board);
    const double before = player().goldCount.ToDouble();
    ASSERT_TRUE(player().GetDailyReward(day(2)).ok()) << c.board;
    EXPECT_DOUBLE_EQ(player().goldCount.ToDouble() - before, c.paid) << c.board;
    EXPECT_EQ(player().dailyRewardGetId, 2);
  }
}

TEST(DailyRewardStoreTest, StoredClaimsOutsideTheCalendarAreHeldToIt) {
  GameHarness game(MakeTestTables());
  game.store().SetInt(PlayerKeys::kDailyRewardId, 99);
  game.store().SetString(PlayerKeys::kDailyRewardTime, "yesterday");
  game.RestartAndStart();
  EXPECT_EQ(game.player().dailyRewardGetId, 3);
  EXPECT_FALSE(game.player().IsGetTodayDailyReward());
  for (const DailyRewardDBData& row : game.data().tables().dailyRewardDB.dataList)
    EXPECT_FALSE(game.player().CanGetDailyReward(row)) << row.id;
}

}  // namespace
}  // namespace rovane
