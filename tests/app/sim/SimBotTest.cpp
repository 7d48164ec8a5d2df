/*
 * Lets the bot play on a headless game whose saved state was written beforehand, and checks its
 * merges and its decision to be reborn. Each test fills the store, starts the game, then calls
 * Play and compares the callback counts with the player's state. The store has to be filled before
 * Start so that the game begins from those values.
 */
#include "app/sim/SimBot.h"

#include <gtest/gtest.h>

#include "app/support/HeadlessGame.h"
#include "game/core/PlayerKeys.h"
#include "game/db/LevelDBData.h"

namespace rovane {
namespace {

// The counters are captured by reference, so they have to outlive the bot; the tests declare them
// before it.
SimBot::Listener Counting(int& merges, int& rebirths) {
  return {[&merges](double) { ++merges; }, [](double) {}, [&rebirths](double) { ++rebirths; }};
}

// A game whose day's reward was already taken, so that a visit changes nothing but what is tested.
void TakeTodaysReward(HeadlessGame& game) {
  game.store().SetInt(PlayerKeys::kDailyRewardId, 1);
  game.store().SetString(PlayerKeys::kDailyRewardTime, "20261223");
}

TEST(SimBotTest, DragsEqualPiecesTogetherOnTheRealBoard) {
  HeadlessGame game;
  TakeTodaysReward(game);
  // Two pairs, a piece of its own, and two pieces at the level's highest id, which never merge.
  game.store().SetString(PlayerKeys::kSlotEquInfo, "0-3|1-3|2-5|3-5|4-2|5-10|6-10");
  game.Start();
  int merges = 0;
  int rebirths = 0;
  SimBot bot(SimStrategy::Idle, Counting(merges, rebirths));
  bot.Play(0.0);
  const std::vector<int> ids = game.Ids();
  // The 3s in slots 0 and 1 become a 4 in slot 0, the 5s in slots 2 and 3 a 6 in slot 2, and the
  // emptied slots read 0.
  EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 7), (std::vector<int>{4, 0, 6, 0, 2, 10, 10}));
  EXPECT_EQ(merges, 2);
  EXPECT_EQ(game.player().curMaxEquipmentId, 6);
}

TEST(SimBotTest, IsRebornAtTheEndOfTheLastLevelOnceEnoughStonesWait) {
  struct Case {
    int waiting;
    bool reborn;
  };
  for (const Case c : {Case{4, false}, Case{5, true}}) {
    HeadlessGame game;
    TakeTodaysReward(game);
    game.store().SetInt(PlayerKeys::kCurEquipmentType, static_cast<int>(EquipmentType::Amulet));
    game.store().SetInt(PlayerKeys::kMaxId, 20);
    game.store().SetInt(PlayerKeys::kPrestigeCanGet, c.waiting);
    game.Start();
    int merges = 0;
    int rebirths = 0;
    SimBot bot(SimStrategy::Active, Counting(merges, rebirths));
    bot.Play(0.0);
    EXPECT_EQ(rebirths, c.reborn ? 1 : 0) << c.waiting;
    // Rebirth turns the waiting stones into owned ones: 5 waiting gives 5 owned, while 4 waiting
    // leaves 0.
    EXPECT_EQ(game.player().curPrestigeCount, c.reborn ? c.waiting : 0) << c.waiting;
    EXPECT_EQ(game.player().curEquipmentType, c.reborn ? EquipmentType::Weapon : EquipmentType::Amulet) << c.waiting;
  }
}

TEST(SimBotTest, NoRebirthWhileTheNextLevelIsCloseAtHand) {
  HeadlessGame game;
  TakeTodaysReward(game);
  // The Weapon level is complete and its gold is nearly the next level's price.
  game.store().SetInt(PlayerKeys::kMaxId, 10);
  game.store().SetInt(PlayerKeys::kPrestigeCanGet, 9);
  game.store().SetString(PlayerKeys::kSlotEquInfo, "0-9|1-8|2-7");
  game.Start();
  const LevelDBData* next = RovDataManager::Instance().GetLevelDBData(EquipmentType::Shield);
  ASSERT_NE(next, nullptr);
  const BigNumber price = BigNumber::Parse(next->unlockcost);
  game.player().goldCount = price * 0.95;
  // With the price already covered, the bot could simply buy the level and the test would show
  // nothing about waiting.
  ASSERT_TRUE(game.player().goldCount < price) << "not yet affordable";
  int merges = 0;
  int rebirths = 0;
  SimBot bot(SimStrategy::Active, Counting(merges, rebirths));
  bot.Play(600.0);
  EXPECT_EQ(rebirths, 0);
  // Nine stones are more than the five that sufficed above, so it is the nearness of the next
  // level that holds the rebirth back.
  EXPECT_EQ(game.player().canGetPrestigeCount, 9);
  EXPECT_LT(bot.RebirthState(600.0).secondsToNext, 600.0);
}

}  // namespace
}  // namespace rovane
