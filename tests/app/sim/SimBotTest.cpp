#include "app/sim/SimBot.h"

#include <gtest/gtest.h>

#include "app/support/HeadlessGame.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/PlayerSlotInfoData.h"
#include "game/core/RovRewardOfflineMan.h"
#include "game/db/LevelDBData.h"
#include "game/ui/rewards/RovOfflineUI.h"
#include "shell/privacy/PrivacyConsent.h"

namespace rovane {
namespace {

struct Counts {
  int merges = 0;
  int rebirths = 0;
  int claims = 0;
  int panelsByThemselves = 0;
};

SimBot::Listener Counting(Counts& counts) {
  return {[&counts](double) { ++counts.merges; }, [&counts](double) { ++counts.claims; },
          [&counts](double) { ++counts.rebirths; }, [](double, const std::string&) {},
          [&counts](double, const std::string&, bool byItself) { counts.panelsByThemselves += byItself ? 1 : 0; }};
}

// A game whose day's reward was already taken, so that a look changes nothing but what is tested.
void TakeTodaysReward(HeadlessGame& game) {
  game.store().SetInt(PlayerKeys::kDailyRewardId, 1);
  game.store().SetString(PlayerKeys::kDailyRewardTime, "20261223");
}

// Plays `seconds` as the simulator does: the bot's second, then the game's.
void Play(HeadlessGame& game, SimBot& bot, double from, double seconds) {
  for (double t = from; t < from + seconds; t += 1.0) {
    bot.Play(t);
    game.RunFor(1.0);
  }
}

TEST(SimBotTest, DragsEqualPiecesTogetherThroughTheHitTest) {
  HeadlessGame game;
  TakeTodaysReward(game);
  // Two pairs, a piece of its own, and two pieces at the level's highest id, which never merge.
  game.store().SetString(PlayerKeys::kSlotEquInfo, "0-3|1-3|2-5|3-5|4-2|5-10|6-10");
  game.store().SetInt(PlayerKeys::kHandBookMaxEquipId, 10);
  game.Start();
  game.HoldForge();
  Counts counts;
  SimBot bot(SimPace::Of(SimStrategy::Machine), Counting(counts));
  bot.Started(game.runtime());
  Play(game, bot, 0.0, 1.0);
  const std::vector<int> ids = game.Ids();
  EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 7), (std::vector<int>{4, 0, 6, 0, 2, 10, 10}));
  EXPECT_EQ(counts.merges, 2);
  EXPECT_EQ(game.player().curMaxEquipmentId, 6);
}

TEST(SimBotTest, APersonReadsAPanelThenClosesItBeforeDraggingAnythingUnderIt) {
  HeadlessGame game;
  TakeTodaysReward(game);
  game.store().SetString(PlayerKeys::kSlotEquInfo, "0-3|1-3");
  game.Start();
  game.HoldForge();
  BasePanelV2& panel = *RovUIManager::Instance().newEquipUI;
  panel.Show();
  game.RunFor(0.5);
  Counts counts;
  SimBot bot(SimPace::Of(SimStrategy::Active), Counting(counts));
  bot.Started(game.runtime());
  // The first second the panel is read: nothing is pressed and nothing dragged.
  Play(game, bot, 0.0, 1.0);
  EXPECT_TRUE(panel.IsShow());
  EXPECT_EQ(counts.merges, 0);
  EXPECT_EQ(counts.panelsByThemselves, 1);
  // Then its close button, on top, is pressed; the drag follows once it is gone.
  Play(game, bot, 1.0, 1.0);
  EXPECT_FALSE(panel.IsShow());
  EXPECT_EQ(counts.merges, 0);
  Play(game, bot, 2.0, 2.0);
  EXPECT_EQ(counts.merges, 1);
  EXPECT_EQ(game.Ids()[0] + game.Ids()[1], 4);
}

TEST(SimBotTest, AFingerCannotDragAPieceUnderAnOpenPanel) {
  HeadlessGame game;
  TakeTodaysReward(game);
  game.store().SetString(PlayerKeys::kSlotEquInfo, "0-3|1-3");
  game.Start();
  game.HoldForge();
  RovUIManager::Instance().newEquipUI->Show();
  game.RunFor(0.5);
  SimFinger finger(game.runtime());
  EXPECT_FALSE(finger.Drag(*game.Slot(0).equipmentItem, game.Slot(1)));
  game.RunFor(1.0);
  const std::vector<int> ids = game.Ids();
  EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 2), (std::vector<int>{3, 3}));
  EXPECT_FALSE(finger.Reaches(*RovUIManager::Instance().mainUI->addTimeBtn));
}

TEST(SimBotTest, TheConsentIsAnsweredSoTheAdsCanPay) {
  HeadlessGame game(HeadlessGame::kSeed, HeadlessGame::Consent::NotAsked);
  TakeTodaysReward(game);
  game.Start();
  Counts counts;
  SimBot bot(SimPace::Of(SimStrategy::Ads), Counting(counts));
  bot.Started(game.runtime());
  Play(game, bot, 0.0, 3.0);
  EXPECT_EQ(game.store().GetInt(PrivacyConsent::kShowPrivacyKey), PrivacyConsent::kAgreed);
}

TEST(SimBotTest, ComingBackAfterAnHourTakesTheOfflineGoldTheGamePays) {
  HeadlessGame game;
  TakeTodaysReward(game);
  game.store().SetString(PlayerKeys::kSlotEquInfo, "0-5|1-6|2-7");
  constexpr long long kAway = 3600;
  game.store().SetString(RovRewardOfflineMan::kRewardOfflineBegin,
                         std::to_string(game.clock().Now().SecondsSinceEpoch() - kAway));
  game.Start();
  game.HoldForge();
  const RovOfflineUI& offline = *RovUIManager::Instance().offlineUI;
  ASSERT_TRUE(offline.IsShow());
  const BigNumber before = game.player().goldCount;
  const BigNumber owed = offline.rewardGoldCount;
  Counts counts;
  SimBot bot(SimPace::Of(SimStrategy::Idle), Counting(counts));
  bot.Started(game.runtime());
  Play(game, bot, 0.0, 3.0);
  EXPECT_FALSE(offline.IsShow());
  EXPECT_EQ(counts.claims, 1);
  EXPECT_GE(game.player().goldCount.ToDouble(), (before + owed).ToDouble());
}

TEST(SimBotTest, TheHourglassIsTappedInBurstsAPersonKeepsUp) {
  HeadlessGame game;
  TakeTodaysReward(game);
  game.Start();
  int taps = 0;
  RovUIManager::Instance().mainUI->addTimeBtn->onClick.Subscribe([&taps] { ++taps; });
  const SimPace pace = SimPace::Of(SimStrategy::Active);
  Counts counts;
  SimBot bot(pace, Counting(counts));
  bot.Started(game.runtime());
  constexpr double kMinute = 60.0;
  Play(game, bot, 0.0, kMinute);
  // At most one burst every so often; the board filling up stops a burst early.
  EXPECT_GT(taps, 0);
  EXPECT_LE(taps, pace.hourglassTaps * static_cast<int>(kMinute / pace.hourglassEverySeconds));
}

TEST(SimBotTest, ABetterRuneTakesTheSocketOfAWorseOne) {
  HeadlessGame game;
  TakeTodaysReward(game);
  constexpr int kCommonProfit = 1;
  constexpr int kLegendaryProfit = 5;
  game.store().SetInt(PlayerKeys::SlotRune(0, 0), kCommonProfit);
  game.store().SetInt(PlayerKeys::RunesCount(kLegendaryProfit), 1);
  game.store().SetString(PlayerKeys::kDiamondCount, "0");
  game.Start();
  Counts counts;
  SimBot bot(SimPace::Of(SimStrategy::Machine), Counting(counts));
  bot.Started(game.runtime());
  Play(game, bot, 0.0, 1.0);
  EXPECT_EQ(game.player().slotInfoDataList[0]->runes1Id, kLegendaryProfit);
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
    Counts counts;
    SimBot bot(SimPace::Of(SimStrategy::Machine), Counting(counts));
    bot.Started(game.runtime());
    bot.Play(0.0);
    EXPECT_EQ(counts.rebirths, c.reborn ? 1 : 0) << c.waiting;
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
  ASSERT_TRUE(game.player().goldCount < price) << "not yet affordable";
  Counts counts;
  SimBot bot(SimPace::Of(SimStrategy::Machine), Counting(counts));
  bot.Started(game.runtime());
  bot.Play(600.0);
  EXPECT_EQ(counts.rebirths, 0);
  EXPECT_EQ(game.player().canGetPrestigeCount, 9);
  EXPECT_LT(bot.RebirthState(600.0).secondsToNext, 600.0);
}

}  // namespace
}  // namespace rovane
