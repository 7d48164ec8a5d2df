#include "game/core/RovRedPontManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/PlayerUpgradeStanardData.h"
#include "game/db/UpgradeStanardDBData.h"
#include "game/support/GameHarness.h"
#include "game/support/TestTables.h"

namespace rovane {
namespace {

// In the test tables the first upgrade of a level costs 100 gold; a new player has 50.
class RovRedPontManagerTest : public ::testing::Test {
 protected:
  // The badge objects are assigned before anything updates them, and Start comes before UpdateAll
  // because the badges are computed from loaded player data. Each test therefore begins with
  // badges that match a new player.
  void SetUp() override {
    Scene& scene = game.runtime().activeScene();
    badges = &scene.CreateObject("RovRedPontManager").AddComponent<RovRedPontManager>();
    badges->redPoint_Upgrade = &scene.CreateObject("redPoint_Upgrade");
    badges->redPoint_Box = &scene.CreateObject("redPoint_Box");
    badges->redPoint_Ach = &scene.CreateObject("redPoint_Ach");
    badges->redPoint_DailyReward = &scene.CreateObject("redPoint_DailyReward");
    game.Start();
    badges->UpdateAll();
  }
  PlayerData& player() { return game.player(); }

  GameHarness game{MakeTestTables()};
  RovRedPontManager* badges = nullptr;
};

TEST_F(RovRedPontManagerTest, TheUpgradeBadgeShowsWhileSomePriceIsWithinTheGold) {
  EXPECT_FALSE(badges->redPoint_Upgrade->activeSelf());
  // 50 + 50 is exactly the price of 100, so the bound is inclusive; spending 1 leaves 99 and hides
  // the badge again.
  player().AddGold(50, false);
  badges->UpdateUpgrade();
  EXPECT_TRUE(badges->redPoint_Upgrade->activeSelf());
  EXPECT_TRUE(player().UseGold(1));
  badges->UpdateUpgrade();
  EXPECT_FALSE(badges->redPoint_Upgrade->activeSelf());
}

TEST(RovRedPontManagerMaxTest, AnUpgradeAtItsMaximumLightsNoBadgeWhateverItsLastPrice) {
  const GameTables tables = MakeTestTables();
  GameHarness game(MakeTestTables());
  for (const UpgradeStanardDBData& row : tables.upgradeStanardDB.dataList) {
    if (row.equipmenttype == EquipmentType::Weapon) {
      game.store().SetInt(PlayerKeys::UpgradeLevel(row.id, EquipmentType::Weapon), row.maxlevel);
    }
  }
  auto& badges = game.runtime().activeScene().CreateObject("Badges").AddComponent<RovRedPontManager>();
  badges.redPoint_Upgrade = &game.runtime().activeScene().CreateObject("redPoint_Upgrade");
  game.Start();
  BigNumber dearest;
  for (const auto& up : game.player().upgradeStanardDataList) {
    ASSERT_TRUE(up->isMaxLevel);
    if (dearest < up->upgradeCost) dearest = up->upgradeCost;
  }
  game.player().goldCount = dearest;
  badges.UpdateUpgrade();
  EXPECT_FALSE(badges.redPoint_Upgrade->activeSelf());
}

TEST_F(RovRedPontManagerTest, TheBoxBadgeShowsAtEachUnclaimedTarget) {
  struct Case {
    int boxes;
    int claimed;  // targets 1 to this one claimed
    bool shown;
  };
  // The targets lie at 5, 10 and 15 boxes. With 9 boxes and target 1 claimed nothing waits; the
  // tenth box reaches target 2 and shows the badge until that is claimed too.
  const Case cases[] = {{4, 0, false}, {5, 0, true},  {5, 1, false}, {9, 1, false},
                        {10, 1, true}, {15, 2, true}, {15, 3, false}};
  for (const Case& c : cases) {
    player().todayBoxCount = c.boxes;
    // All three entries are rewritten for each case, so no claim is left over from the case
    // before.
    for (int id = 1; id <= 3; ++id) player().boxCountRewardDic[id] = id <= c.claimed ? 1 : 0;
    badges->UpdateBox();
    EXPECT_EQ(badges->redPoint_Box->activeSelf(), c.shown) << c.boxes << " boxes, " << c.claimed << " claimed";
  }
}

TEST_F(RovRedPontManagerTest, TheAchievementBadgeShowsWhileARewardWaits) {
  EXPECT_FALSE(badges->redPoint_Ach->activeSelf());
  // Ten merges reach the first target of this achievement in the test tables.
  game.achievements().AddAchValue(10, AchType::MergeItems);
  badges->UpdateAch();
  EXPECT_TRUE(badges->redPoint_Ach->activeSelf());
  // The list is indexed by the numeric value of AchType. After the claim the next target is not
  // reached yet, so nothing waits.
  game.achievements().playerAchDataList[static_cast<std::size_t>(AchType::MergeItems)]->GetAchReward();
  badges->UpdateAch();
  EXPECT_FALSE(badges->redPoint_Ach->activeSelf());
}

TEST_F(RovRedPontManagerTest, TheDailyBadgeShowsUntilTodaysClaimAndAgainOnTheNextDay) {
  EXPECT_TRUE(badges->redPoint_DailyReward->activeSelf());
  ASSERT_TRUE(player().GetDailyReward(game.data().tables().dailyRewardDB.dataList[0]).ok());
  badges->UpdateDailyReward();
  EXPECT_FALSE(badges->redPoint_DailyReward->activeSelf());
  player().todayTimeStr = "20261224";
  badges->UpdateAll();
  EXPECT_TRUE(badges->redPoint_DailyReward->activeSelf());
}

TEST(RovRedPontManagerCalendarTest, AfterTheCalendarsLastDayNoDayLightsTheDailyBadge) {
  GameHarness game(MakeTestTables());
  const int days = static_cast<int>(MakeTestTables().dailyRewardDB.dataList.size());
  game.store().SetInt(PlayerKeys::kDailyRewardId, days);
  game.store().SetString(PlayerKeys::kDailyRewardTime, "20261201");
  auto& badges = game.runtime().activeScene().CreateObject("Badges").AddComponent<RovRedPontManager>();
  badges.redPoint_DailyReward = &game.runtime().activeScene().CreateObject("redPoint_DailyReward");
  game.Start();
  ASSERT_FALSE(game.player().IsGetTodayDailyReward());
  badges.UpdateDailyReward();
  EXPECT_FALSE(badges.redPoint_DailyReward->activeSelf());
}

}  // namespace
}  // namespace rovane
