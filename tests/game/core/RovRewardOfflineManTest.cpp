#include "game/core/RovRewardOfflineMan.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/support/GameHarness.h"
#include "game/support/TestTables.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

constexpr long long kMinute = 60;
constexpr long long kHour = 3600;
constexpr double kOutput = 10.0;

class RovRewardOfflineManTest : public ::testing::Test {
 protected:
  RovRewardOfflineManTest() : game(MakeTestTables()) { game.seams.totalOutputSpeed = BigNumber(kOutput); }

  // A new run (the one before it killed or quit), with the real offline manager behind its seam.
  void Launch() {
    // The manager must be wired between Restart and Start, because the start sequence itself asks
    // for the offline check. Store and clocks carry over from the run before. Clearing the
    // recorded rewards makes shown() speak of this launch alone.
    game.Restart();
    auto& man = game.runtime().activeScene().CreateObject("RovRewardOfflineMan").AddComponent<RovRewardOfflineMan>();
    game.data().SetOffline(man);
    game.seams.offlineRewards.clear();
    game.Start();
  }
  long long Now() { return game.clock().Now().SecondsSinceEpoch(); }
  // Fakes the stored start of an absence, so it has to be called before Launch. A negative value
  // puts that moment in the future, as after a clock set back.
  void LeftAgo(long long seconds) {
    game.store().SetString(RovRewardOfflineMan::kRewardOfflineBegin, std::to_string(Now() - seconds));
  }
  RovRewardOfflineMan& man() { return RovRewardOfflineMan::Instance(); }
  const std::vector<OfflineReward>& shown() { return game.seams.offlineRewards; }

  GameHarness game;
};

TEST_F(RovRewardOfflineManTest, PaysTheTimeAwayAfterTenFreeMinutesUpToAnHour) {
  struct Case {
    const char* name;
    long long away;
    int paidSeconds;  // 0: no panel
  };
  // The free ten minutes are subtracted before the cap applies: 11 minutes pay 60 seconds, 70
  // minutes pay exactly the full 3600, and three hours pay no more than that.
  const Case cases[] = {
      {"ten minutes exactly", 10 * kMinute, 0},
      {"eleven minutes", 11 * kMinute, 60},
      {"an hour and ten minutes", kHour + 10 * kMinute, 3600},
      {"three hours", 3 * kHour, 3600},
      {"a clock set back an hour", -kHour, 0},
  };
  for (const Case& c : cases) {
    LeftAgo(c.away);
    Launch();
    if (c.paidSeconds == 0) {
      EXPECT_TRUE(shown().empty()) << c.name;
      continue;
    }
    ASSERT_EQ(shown().size(), 1u) << c.name;
    EXPECT_EQ(shown()[0].rewardTime, c.paidSeconds) << c.name;
    EXPECT_EQ(shown()[0].maxRewardTime, 3600) << c.name;
    EXPECT_EQ(shown()[0].gold.ToDouble(), kOutput * c.paidSeconds) << c.name;
    EXPECT_EQ(shown()[0].diamonds, 1) << c.name;
  }
}

TEST_F(RovRewardOfflineManTest, NothingIsPaidOnAFirstStartOnAnEmptyBoardOrForAnUnreadableMoment) {
  // No moment has been stored yet, so there is no absence to measure.
  Launch();
  EXPECT_TRUE(shown().empty());
  // Three hours away would be paid in full, but a board that produces nothing earns nothing.
  game.seams.totalOutputSpeed = BigNumber::zero();
  LeftAgo(3 * kHour);
  Launch();
  EXPECT_TRUE(shown().empty());
  game.seams.totalOutputSpeed = BigNumber(kOutput);
  game.store().SetString(RovRewardOfflineMan::kRewardOfflineBegin, "soon");
  LogLines log;
  Launch();
  EXPECT_TRUE(shown().empty());
  // Exactly one error line, and the launch goes on without a reward.
  EXPECT_EQ(log.errors, (std::vector<std::string>{"stored rewardOfflineBegin is not a moment: \"soon\""}));
}

TEST_F(RovRewardOfflineManTest, AnAbsenceIsCollectedOnceAcrossFocusGainsAndKills) {
  LeftAgo(20 * kMinute);
  Launch();
  ASSERT_EQ(shown().size(), 1u);
  // The engine reports a focus gain at launch too: the waiting reward is not offered again.
  game.runtime().SetFocus(true);
  EXPECT_EQ(shown().size(), 1u);
  // A loss of focus while it waits keeps the absence it pays for: killed now, it is offered again.
  game.clock().Advance(kMinute);
  game.runtime().SetFocus(false);
  Launch();
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].rewardTime, 11 * kMinute);

  ASSERT_TRUE(man().CollectReward(false).ok());
  EXPECT_FALSE(man().CollectReward(false).ok());
  const BigNumber paid = game.player().goldCount;
  EXPECT_DOUBLE_EQ(paid.ToDouble(), 50.0 + kOutput * 11 * kMinute);
  EXPECT_EQ(game.player().diamondCount.ToDouble(), 11.0);
  // Paid in one transaction with the moment of the payout: a kill right after pays nothing again.
  EXPECT_EQ(game.store().GetString(PlayerKeys::kGoldCount), paid.ToStoredText());
  EXPECT_EQ(game.store().GetString(RovRewardOfflineMan::kRewardOfflineBegin), std::to_string(Now()));
  game.clock().Advance(5 * kMinute);
  Launch();
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(game.player().goldCount.ToStoredText(), paid.ToStoredText());
}

TEST_F(RovRewardOfflineManTest, TheSecondsPaidAreCountedOnceWithThePayout) {
  LeftAgo(11 * kMinute);
  Launch();
  ASSERT_TRUE(man().CollectReward(true).ok());
  EXPECT_FALSE(man().CollectReward(true).ok());
  EXPECT_EQ(game.player().statistics.offlineSecondsPaid, 60) << "the time away, however the payout was doubled";
  EXPECT_EQ(game.store().GetInt(PlayerKeys::kStatOfflinePaid), 60);
}

TEST_F(RovRewardOfflineManTest, AfterAnAdTheRewardIsPaidTwice) {
  LeftAgo(3 * kHour);
  Launch();
  ASSERT_TRUE(man().CollectReward(true).ok());
  EXPECT_DOUBLE_EQ(game.player().goldCount.ToDouble(), 50.0 + 2 * kOutput * 3600);
  EXPECT_EQ(game.player().diamondCount.ToDouble(), 12.0);
  EXPECT_EQ(game.seams.flyTips, (std::vector<std::string>{"金币+72K", "钻石+2"}));
}

TEST_F(RovRewardOfflineManTest, InsideARunOnlyTheRealTimeAwayIsPaidWhateverTheWallClockSays) {
  Launch();
  game.runtime().SetFocus(false);
  game.clock().Advance(3 * kHour);  // the calendar clock wound forward
  game.monotonic().Advance(20.0 * kMinute);
  game.runtime().SetFocus(true);
  ASSERT_EQ(shown().size(), 1u);
  // 20 real minutes less the free ten. Going by the wall clock, the three hours would have paid
  // the full hour.
  EXPECT_EQ(shown()[0].rewardTime, 10 * kMinute);
}

TEST_F(RovRewardOfflineManTest, TimeTheGameKeptPlayingUnfocusedIsNotPaidAgain) {
  Launch();
  game.runtime().SetFocus(false);
  game.monotonic().Advance(20.0 * kMinute);
  // 20 real minutes less 15 played leave 5, which is within the free ten.
  game.RunFor(15.0 * kMinute);  // the pieces paid for these minutes themselves
  game.runtime().SetFocus(true);
  EXPECT_TRUE(shown().empty());

  game.runtime().SetFocus(false);
  // A paused game plays nothing, so all 30 minutes count as away and 20 are paid. The 5 minutes
  // left from the first absence are not carried over.
  game.runtime().SetPaused(true);
  game.monotonic().Advance(30.0 * kMinute);
  game.runtime().SetPaused(false);
  game.runtime().SetFocus(true);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].rewardTime, 20 * kMinute);
}

TEST_F(RovRewardOfflineManTest, AWallClockBehindTheLastMomentRecordedIsNotWritten) {
  Launch();
  const long long later = Now() + kHour;
  // The recorded moment is now an hour ahead of the clock. Overwriting it with the earlier time
  // would lengthen the next absence.
  game.store().SetString(RovRewardOfflineMan::kRewardOfflineBegin, std::to_string(later));
  LogLines log;
  game.runtime().Quit();
  EXPECT_EQ(game.store().GetString(RovRewardOfflineMan::kRewardOfflineBegin), std::to_string(later));
  EXPECT_EQ(log.warnings.size(), 1u);
  // Once the clock has passed it, moments are recorded again.
  game.clock().Advance(2 * kHour);
  game.runtime().SetFocus(false);
  EXPECT_EQ(game.store().GetString(RovRewardOfflineMan::kRewardOfflineBegin), std::to_string(Now()));
}

TEST_F(RovRewardOfflineManTest, NothingIsRecordedBeforeTheDataIsReady) {
  // The manager is wired but Start is not called, so Quit reaches it with no data loaded.
  game.Restart();
  auto& man = game.runtime().activeScene().CreateObject("RovRewardOfflineMan").AddComponent<RovRewardOfflineMan>();
  game.data().SetOffline(man);
  game.runtime().Quit();
  EXPECT_FALSE(game.store().HasKey(RovRewardOfflineMan::kRewardOfflineBegin));
}

}  // namespace
}  // namespace rovane
