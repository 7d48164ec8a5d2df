#include <gtest/gtest.h>

#include "app/support/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "framework/ui/MessageBoxUI.h"
#include "framework/ui/UIManager.h"
#include "game/board/SlotPosCtrl.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/RovGameManager.h"

namespace rovane {
namespace {

// Each statistic is counted once per event by the operation where the event happens, in the real
// scene, and is kept across runs.
class StatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    // Both chances are set to zero so that random extras cannot change which pieces are forged.
    game.player().nbForgeChance = 0.0f;
    game.player().doubleForgeChance = 0.0f;
  }
  PlayerStatistics& stats() { return game.player().statistics; }

  HeadlessGame game;
};

TEST_F(StatisticsTest, MergesAndTheHighestPieceCountOncePerMergeNotPerMoveOrSwap) {
  // Each pair is a slot and a piece level. The first drag goes to the empty slot 2, the second
  // swaps the 1 there with the 2 in slot 1, and the third puts that 2 on the one in slot 4.
  game.Place({{0, 1}, {1, 2}, {4, 2}, {5, 1}, {6, 1}});
  game.HoldForge();
  const int before = stats().merges;
  game.Drag(0, 2);  // a move
  game.Drag(2, 1);  // a swap
  EXPECT_EQ(stats().merges, before);
  game.Drag(2, 4);  // two 2s make a 3
  EXPECT_EQ(stats().merges, before + 1);
  EXPECT_EQ(stats().HighestPiece(EquipmentType::Weapon), 3);
  // The 1s now lie in slots 1, 5 and 6. One pair becomes a 2 and the third is left without a
  // partner, so exactly one merge is added.
  game.board().AutoMerge();  // the two 1s
  game.RunFor(1.0);
  EXPECT_EQ(stats().merges, before + 2);
  EXPECT_EQ(game.store().GetInt(PlayerKeys::StatHighestPiece(EquipmentType::Weapon)), 3) << "stored at once";
}

TEST_F(StatisticsTest, EachForgedPieceAndEachPlayedSecondCountOnce) {
  const int forged = stats().piecesForged;
  const std::size_t pieces = game.board().equipmentList.size();
  const long long played = stats().PlayTimeSeconds();
  game.RunFor(100.0);
  // Nothing is merged in this run, so the board grows by exactly the pieces forged.
  EXPECT_EQ(stats().piecesForged - forged, static_cast<int>(game.board().equipmentList.size() - pieces));
  EXPECT_GT(stats().piecesForged, forged);
  EXPECT_NEAR(static_cast<double>(stats().PlayTimeSeconds() - played), 100.0, 1.0);
}

TEST_F(StatisticsTest, GoldEarnedIsWhatThePiecesPaidAndARebirthStartsItsOwnCount) {
  game.Place({{0, 3}, {1, 3}});
  game.HoldForge();
  const BigNumber gold = game.player().goldCount;
  const BigNumber total = stats().goldEarnedTotal;
  game.RunFor(30.0);
  const BigNumber earned = game.player().goldCount - gold;
  EXPECT_DOUBLE_EQ((stats().goldEarnedTotal - total).ToDouble(), earned.ToDouble());
  EXPECT_GT(earned.ToDouble(), 0.0);

  game.player().AddCanGetPrestigeStoneCount(PlayerData::kPrestigeMinStones);
  const BigNumber totalBefore = stats().goldEarnedTotal;
  ASSERT_TRUE(game.player().Prestige(false).ok());
  EXPECT_EQ(stats().rebirths, 1);
  EXPECT_TRUE(stats().goldEarnedThisRebirth.IsZero());
  EXPECT_DOUBLE_EQ(stats().goldEarnedTotal.ToDouble(), totalBefore.ToDouble());
  EXPECT_EQ(game.store().GetInt(PlayerKeys::kStatRebirths), 1) << "in the rebirth's transaction";
}

TEST_F(StatisticsTest, AnAdWatchedToItsEndCountsOnce) {
  game.RunFor(2.0);
  game.Tap(game.mainUI().autoMergeBtn);
  game.Tap(UIManager::Instance().messageBoxUI->okButton);
  game.RunFor(20.0);
  ASSERT_TRUE(game.player().clickMerge);
  EXPECT_EQ(stats().adsWatched, 1);
  EXPECT_EQ(game.store().GetInt(PlayerKeys::kStatAdsWatched), 1);
}

TEST_F(StatisticsTest, TheCountsAreKeptAcrossRuns) {
  game.Place({{0, 2}, {1, 2}});
  game.HoldForge();
  game.Drag(0, 1);
  game.RunFor(50.0);
  const int merges = stats().merges;
  const int forged = stats().piecesForged;
  const long long played = stats().PlayTimeSeconds();
  // Compared as stored text, so the amount must survive the restart exactly and not just nearly.
  const std::string gold = stats().goldEarnedTotal.ToStoredText();
  game.Restart();
  EXPECT_EQ(stats().merges, merges);
  EXPECT_EQ(stats().piecesForged, forged);
  EXPECT_EQ(stats().PlayTimeSeconds(), played);
  EXPECT_EQ(stats().goldEarnedTotal.ToStoredText(), gold);
  // The drag joined two 2s, hence 3.
  EXPECT_EQ(stats().HighestPiece(EquipmentType::Weapon), 3);
}

}  // namespace
}  // namespace rovane
