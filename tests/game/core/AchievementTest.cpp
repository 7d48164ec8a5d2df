#include "game/core/RovAchievementManager.h"

#include <gtest/gtest.h>

#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/PlayerPurchases.h"
#include "game/support/GameHarness.h"
#include "game/support/TestTables.h"

namespace rovane {
namespace {

// In the test tables every type has three levels with targets 10, 20, 30 and rewards 5, 10, 15;
// MergeItems counts with Reset rows, the others with AddUp rows.
class AchievementTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(); }
  // The list is indexed by the value of the type, so its order has to follow the enum.
  AchievementPlayerData& record(AchType type) {
    return *game.achievements().playerAchDataList[static_cast<std::size_t>(type)];
  }
  GameHarness game{MakeTestTables()};
};

TEST_F(AchievementTest, NewPlayerStartsEveryAchievementAtLevelOne) {
  for (const auto& r : game.achievements().playerAchDataList) {
    EXPECT_EQ(r->achCurLevel, 1);
    EXPECT_TRUE(r->valueAchCur.IsZero());
    EXPECT_EQ(r->achState, AchState::None);
    EXPECT_EQ(r->valueAchTarget.ToText(), "10.00");
  }
}

// A claim pays for one level only, even when the counter covers two: the start's 10 diamonds
// become 15, and the 10 of level 2 wait for a claim of their own.
TEST_F(AchievementTest, AddUpClaimKeepsTheCounterAndCanMakeTheNextLevelClaimable) {
  game.achievements().AddAchValue(25, AchType::BuyUpgrades);
  AchievementPlayerData& r = record(AchType::BuyUpgrades);
  EXPECT_EQ(r.achState, AchState::CanGetReward);
  r.GetAchReward();
  EXPECT_EQ(game.player().diamondCount.ToText(), "15.00");
  EXPECT_EQ(r.achCurLevel, 2);
  EXPECT_EQ(r.valueAchCur.ToText(), "25.00");
  EXPECT_EQ(r.achState, AchState::CanGetReward);  // 25 already meets the level-2 target of 20
  EXPECT_EQ(game.store().GetInt(PlayerKeys::AchCurLevel(AchType::BuyUpgrades)), 2);
  EXPECT_EQ(game.store().GetInt(PlayerKeys::AchRewardLevel(AchType::BuyUpgrades)), 1);
  EXPECT_EQ(game.seams.flyTips.back(), "钻石+5.00");
}

// The surplus is lost as well: 12 against a target of 10 leaves 0, not 2.
TEST_F(AchievementTest, ResetClaimStartsTheCounterAgain) {
  game.achievements().AddAchValue(12, AchType::MergeItems);
  AchievementPlayerData& r = record(AchType::MergeItems);
  r.GetAchReward();
  EXPECT_TRUE(r.valueAchCur.IsZero());
  EXPECT_EQ(r.achState, AchState::None);
  EXPECT_EQ(game.store().GetString(PlayerKeys::AchCurValue(AchType::MergeItems)), "0.00");
}

TEST_F(AchievementTest, ClaimingTheLastLevelFinishesButCountingGoesOn) {
  AchievementPlayerData& r = record(AchType::OpenLuckyBoxes);
  // The counter reaches 30, 60 and 90 against targets of 10, 20 and 30. The three rewards add 5 +
  // 10 + 15 to the starting 10 diamonds, which gives 40.
  for (int level = 1; level <= 3; ++level) {
    game.achievements().AddAchValue(30, AchType::OpenLuckyBoxes);
    ASSERT_EQ(r.achState, AchState::CanGetReward) << level;
    r.GetAchReward();
  }
  EXPECT_EQ(r.achState, AchState::Finish);
  EXPECT_EQ(r.achCurLevel, 3);
  EXPECT_EQ(game.player().diamondCount.ToText(), "40.00");
  game.achievements().AddAchValue(5, AchType::OpenLuckyBoxes);
  EXPECT_EQ(r.achState, AchState::Finish);
  EXPECT_EQ(r.valueAchCur.ToText(), "95.00");

  game.game().SaveGame();
  game.RestartAndStart();
  // The record is looked up again after the restart, since r was taken from the run before it.
  // Entry 4 is OpenLuckyBoxes.
  AchievementPlayerData& reloaded = *game.achievements().playerAchDataList[4];
  EXPECT_EQ(reloaded.achState, AchState::Finish);
  EXPECT_EQ(reloaded.valueAchCur.ToText(), "95.00");
}

// 500 + 600 at thirty factors of a thousand carries into the next unit as 1.1, about 1.1 x 10^93,
// where a 64-bit integer ends near 9.2 x 10^18.
TEST_F(AchievementTest, GoldCountersGrowBeyondSixtyFourBitsWithoutOverflow) {
  game.achievements().AddAchValue(BigNumber(500.0, 30), AchType::EarnGold);
  game.achievements().AddAchValue(BigNumber(600.0, 30), AchType::EarnGold);
  EXPECT_EQ(record(AchType::EarnGold).valueAchCur.ToText(), "1.1aa");
}

TEST_F(AchievementTest, AClaimIsRefusedUntilReachedAndStoredWithItsDiamonds) {
  PlayerPurchases purchases(game.data().profileContext(), game.player());
  AchievementPlayerData& r = record(AchType::MergeItems);
  EXPECT_EQ(purchases.ClaimAchievement(r), PurchaseStatus::TargetNotReached);
  EXPECT_FALSE(r.GetAchReward());
  EXPECT_EQ(r.achGetRewardLevel, 0);
  game.achievements().AddAchValue(10, AchType::MergeItems);
  EXPECT_EQ(purchases.ClaimAchievement(r), PurchaseStatus::Done);
  EXPECT_EQ(game.store().GetString(PlayerKeys::kDiamondCount), "15.00");
  EXPECT_EQ(game.store().GetInt(PlayerKeys::AchRewardLevel(AchType::MergeItems)), 1);
  EXPECT_EQ(purchases.ClaimAchievement(r), PurchaseStatus::TargetNotReached);  // level 2 counts from 0
  EXPECT_EQ(game.player().diamondCount.ToText(), "15.00");
}

TEST(AchievementRowsTest, ARecordWhoseRowsAreGoneIsFinishedAndPaysNothing) {
  GameTables tables = MakeTestTables();
  std::erase_if(tables.achDB.dataList,
                [](const AchievementDBData& row) { return row.achtype == AchType::RebornTimes; });
  GameHarness game(std::move(tables));
  game.Start();
  AchievementPlayerData& r = *game.achievements().playerAchDataList[static_cast<std::size_t>(AchType::RebornTimes)];
  EXPECT_EQ(r.dataBase, nullptr);
  EXPECT_EQ(r.achState, AchState::Finish);
  game.achievements().AddAchValue(1, AchType::RebornTimes);
  EXPECT_EQ(r.achState, AchState::Finish);
  PlayerPurchases purchases(game.data().profileContext(), game.player());
  EXPECT_EQ(purchases.ClaimAchievement(r), PurchaseStatus::AlreadyClaimed);
  EXPECT_EQ(game.player().diamondCount.ToText(), "10.00");
}

TEST(AchievementRowsTest, ALevelPastTheTableFallsBackToTheLastRow) {
  GameHarness game(MakeTestTables());
  // Level 9 is put into the store before the load, while the table ends at level 3; the record
  // then takes the row and the target of level 3.
  game.store().SetInt(PlayerKeys::AchCurLevel(AchType::EarnGold), 9);
  game.RestartAndStart();
  const AchievementPlayerData& r = *game.achievements().playerAchDataList[0];
  ASSERT_NE(r.dataBase, nullptr);
  EXPECT_EQ(r.dataBase->achlevel, 3);
  EXPECT_EQ(r.valueAchTarget.ToText(), "30.00");
}

}  // namespace
}  // namespace rovane
