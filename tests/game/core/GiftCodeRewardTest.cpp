#include <gtest/gtest.h>

#include "game/core/PlayerData.h"
#include "game/core/PlayerPurchases.h"
#include "game/support/GameHarness.h"
#include "game/support/TestTables.h"
#include "shell/giftcode/GCResponseData.h"

namespace rovane {
namespace {

GameTables TablesWithTheGiftBox() {
  GameTables tables = MakeTestTables();
  tables.boxDB.dataList.push_back({PlayerPurchases::kGiftCodeBoxId, 0, RunesLevel::Common, {1}, {2}, 10});
  return tables;
}

// A checked gift-code answer paid into the profile over the small test tables (50 gold and 10
// diamonds at the start).
class GiftCodeRewardTest : public ::testing::Test {
 protected:
  GiftCodeRewardTest() : game(TablesWithTheGiftBox()) { game.Start(); }

  void Redeem(std::vector<GCResponseContent> items) {
    GCResponseData answer;
    answer.success = true;
    answer.content_obj = std::move(items);
    ASSERT_TRUE(PlayerPurchases(game.data().profileContext(), game.player()).RedeemGiftCode(answer).ok());
  }

  GameHarness game;
};

TEST_F(GiftCodeRewardTest, GoldDiamondsAndTheLegendBoxAreStoredTogether) {
  // The 7 on the third item still opens a single box, and the fourth item adds no tip and no box.
  Redeem({{"金币", 100}, {"钻石", 50}, {"传奇", 7}, {"礼包", 3}});
  EXPECT_EQ(game.player().goldCount.ToText(), "150.00");
  EXPECT_EQ(game.player().diamondCount.ToText(), "60.00");
  EXPECT_EQ(game.seams.openedBoxes, std::vector<int>{PlayerPurchases::kGiftCodeBoxId});
  EXPECT_EQ(game.seams.flyTips.size(), 2U);

  game.RestartAndStart();
  EXPECT_EQ(game.player().goldCount.ToText(), "150.00");
  EXPECT_EQ(game.player().diamondCount.ToText(), "60.00");
  EXPECT_EQ(game.player().todayBoxCount, 1);
  EXPECT_EQ(game.player().statistics.goldEarnedTotal.ToText(), "100.00")
      << "the gold earned is stored with the claim, not left for the next save";
}

}  // namespace
}  // namespace rovane
