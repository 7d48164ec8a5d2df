#include <gtest/gtest.h>

#include <string>

#include "app/support/HeadlessGame.h"
#include "app/support/TestAds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/RovRewardOfflineMan.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/rewards/RovBonusUI.h"
#include "game/ui/rewards/RovOfflineUI.h"

namespace rovane {
namespace {

class BonusPanelsTest : public ::testing::Test {
 protected:
  // Only forwards to Start, so that a derived fixture can fill the store before the game reads it.
  void SetUp() override { Start(); }
  void Start() {
    game.Start();
    // The seam is set after the game is up, and every way of starting repeats it, so no test
    // depends on the stub outlasting a restart.
    RovUIManager::Instance().SetRewardedAds(ads);
  }
  void Restart() {
    game.Restart();
    RovUIManager::Instance().SetRewardedAds(ads);
  }
  void KillAndStart() {
    game.KillAndStart();
    RovUIManager::Instance().SetRewardedAds(ads);
  }
  RovMainUI& main() { return game.mainUI(); }
  RovBonusUI& bonusPanel() { return *RovUIManager::Instance().bonusUI; }
  RovOfflineUI& offlinePanel() { return *RovUIManager::Instance().offlineUI; }
  PlayerData& player() { return game.player(); }
  bool Shown(const GameObject* object) { return object->activeSelf(); }
  bool Offered() { return Shown(&main().bonusBtn->gameObject()); }
  bool CountingDown() { return Shown(&main().bonusCD->gameObject()); }
  // The offered bonus, earned through its panel and a watched ad.
  BonusType EarnOffer() {
    // Read before the presses, since an offer that is taken or closed does not stay on the main
    // screen.
    const BonusType offered = main().curShowBonusType;
    game.Press(main().bonusBtn);
    game.Press(bonusPanel().adBtn);
    return offered;
  }

  HeadlessGame game;
  TestAds ads;
};

TEST_F(BonusPanelsTest, TheGoldBonusPanelShowsItsPictureAndAddsThreeHundredSecondsAfterTheAd) {
  game.Press(main().bonusGoldx2Btn);
  ASSERT_TRUE(bonusPanel().IsShow());
  EXPECT_EQ(bonusPanel().contentText->text, Localization::Instance().GetString("bonusTip_x2"));
  EXPECT_TRUE(Shown(bonusPanel().goldX2Root));
  EXPECT_FALSE(Shown(bonusPanel().Up2LevelRoot) || Shown(bonusPanel().doubleItemRoot) ||
               Shown(bonusPanel().autoMergeRoot));
  EXPECT_EQ(ads.loads, 1);

  ads.pays = false;
  game.Press(bonusPanel().adBtn);
  EXPECT_TRUE(bonusPanel().IsShow());
  EXPECT_FALSE(player().isBonusX2);
  ads.pays = true;
  game.Press(bonusPanel().adBtn);
  EXPECT_FALSE(bonusPanel().IsShow());
  EXPECT_TRUE(player().isBonusX2);
  EXPECT_EQ(player().bonusX2Time, 300);
  // Stored at once, not at the next save.
  EXPECT_EQ(game.store().GetInt(PlayerKeys::kBonusX2Time), 300);
  game.RunFor(1.0);
  EXPECT_EQ(main().bonusGoldx2Text->text, "04:59");

  // Earned again while it runs (through the operation: the button tips instead), 300 s more.
  player().bonusX2Time = 100;
  EXPECT_EQ(PanelSupport::Purchases().EarnBonus(BonusType::BonusX2), PurchaseStatus::Done);
  EXPECT_EQ(player().bonusX2Time, 400);
}

TEST_F(BonusPanelsTest, AnOfferedBonusRunsThreeHundredAndOneTicksWithItsCountdownAndNoOtherOffer) {
  ASSERT_TRUE(Offered());
  const BonusType offered = EarnOffer();
  EXPECT_TRUE(player().IsBonus(offered));
  EXPECT_EQ(game.store().GetInt(PlayerKeys::kCurBonusType), static_cast<int>(offered));
  EXPECT_EQ(game.store().GetInt(PlayerKeys::kCurBonusTime), 300);
  EXPECT_FALSE(Offered());
  EXPECT_TRUE(CountingDown());
  EXPECT_EQ(main().bonusCDIcon->sprite, (offered == BonusType::Up2Level    ? main().icon_Up2Level
                                         : offered == BonusType::AutoMerge ? main().icon_AutoMerge
                                                                           : main().icon_DoubleItem)
                                            ->sprite);
  // The ticks counted since the ad, then the rest: the bonus ends on the 301st.
  int ticks = PlayerData::kBonusDuration - player().curBonusTime;
  // The cap keeps a bonus that never ends from looping for ever: ticks then stops at
  // kBonusDuration + 2, and the check for 301 fails.
  while (player().IsBonus(offered) && ticks <= PlayerData::kBonusDuration + 1) {
    // An ASSERT, so the first wrong tick ends the test and its number is printed.
    ASSERT_FALSE(Offered()) << ticks;
    ASSERT_TRUE(CountingDown()) << ticks;
    game.RunFor(1.0);
    ++ticks;
  }
  EXPECT_EQ(ticks, 301);
  EXPECT_TRUE(player().IsBonus(BonusType::None));
  EXPECT_FALSE(CountingDown());
  // While a bonus runs no offer appears; four seconds after its end the next one must be there.
  game.RunFor(4.0);
  EXPECT_TRUE(Offered());
}

TEST_F(BonusPanelsTest, ClosingAnOfferWithdrawsItAndClosingTheGoldPanelChangesNothing) {
  ASSERT_TRUE(Offered());
  game.Press(main().bonusBtn);
  game.Press(bonusPanel().btnClose);
  EXPECT_FALSE(bonusPanel().IsShow());
  EXPECT_FALSE(Offered());
  EXPECT_EQ(main().curShowBonusType, BonusType::None);
  EXPECT_EQ(ads.requests, 0);

  game.RunFor(4.0);
  ASSERT_TRUE(Offered());
  const BonusType offered = main().curShowBonusType;
  game.Press(main().bonusGoldx2Btn);
  game.Press(bonusPanel().bgClose, HeadlessGame::kNearTop);
  EXPECT_FALSE(bonusPanel().IsShow());
  EXPECT_TRUE(Offered());
  EXPECT_EQ(main().curShowBonusType, offered);
}

TEST_F(BonusPanelsTest, BonusTimersSurviveARestartAndAKillRightAfterTheAd) {
  const BonusType offered = EarnOffer();
  game.Press(main().bonusGoldx2Btn);
  game.Press(bonusPanel().adBtn);
  KillAndStart();
  EXPECT_TRUE(player().IsBonus(offered));
  EXPECT_TRUE(player().isBonusX2);
  // The new run's first tick counts a second; the current bonus was stored a tick in, with the x2.
  EXPECT_EQ(player().bonusX2Time, 299);
  // Traced: 300 when earned, 299 when the x2 reward stored it a tick later, 298 after the new
  // run's first tick.
  EXPECT_EQ(player().curBonusTime, 298);
  EXPECT_TRUE(CountingDown());

  player().bonusX2Time = 121;
  game.RunFor(1.0);
  // The 121 set above becomes 120 in the second that was run, the restart carries 120 over, and
  // the new run's first tick makes it 119.
  Restart();
  EXPECT_TRUE(player().isBonusX2);
  EXPECT_EQ(player().bonusX2Time, 119);
}

class OfflinePanelTest : public BonusPanelsTest {
 protected:
  void SetUp() override {
    // Two pieces on the board, and the game left twenty minutes ago.
    game.store().SetString(PlayerKeys::kSlotEquInfo, "0-1|1-1|");
    constexpr long long kAway = 20LL * 60;
    const long long left = game.clock().Now().SecondsSinceEpoch() - kAway;
    game.store().SetString(RovRewardOfflineMan::kRewardOfflineBegin, std::to_string(left));
    Start();
    output = game.board().totalOutputSpeed;
    game.RunFor(0.5);  // the panel pops out before the player can press it
  }
  BigNumber output;
};

TEST_F(OfflinePanelTest, AReturningPlayerIsShownAndPaidTenMinutesOfOutputOnce) {
  ASSERT_GT(output.ToDouble(), 0.0);
  ASSERT_TRUE(offlinePanel().IsShow());
  Localization& texts = Localization::Instance();
  EXPECT_EQ(offlinePanel().titleText->text, texts.GetString("offlineTitle"));
  EXPECT_EQ(offlinePanel().tipContentText->text, texts.GetFormatString("offlineContent", 0, 0, 10, 1, 0));
  EXPECT_EQ(offlinePanel().goldCountText->text, (output * 600.0).ToText());
  EXPECT_EQ(offlinePanel().diamondCountText->text, "1");
  EXPECT_EQ(offlinePanel().btnClose, nullptr);

  const BigNumber gold = player().goldCount;
  game.Tap(offlinePanel().getBtn);
  EXPECT_EQ(player().goldCount.ToDouble(), (gold + output * 600.0).ToDouble());
  EXPECT_EQ(player().diamondCount.ToText(), "11.00");
  game.RunFor(0.5);
  EXPECT_FALSE(offlinePanel().IsShow());
  game.runtime().SetFocus(true);
  KillAndStart();
  EXPECT_FALSE(offlinePanel().IsShow());
  EXPECT_EQ(player().diamondCount.ToText(), "11.00");
}

TEST_F(OfflinePanelTest, TheDoubleButtonPaysTwiceOnlyAfterAWatchedAd) {
  ads.pays = false;
  game.Press(offlinePanel().doubleBtn);
  EXPECT_TRUE(offlinePanel().IsShow());
  EXPECT_EQ(player().diamondCount.ToText(), "10.00");
  const BigNumber gold = player().goldCount;
  ads.pays = true;
  game.Tap(offlinePanel().doubleBtn);
  EXPECT_EQ(player().goldCount.ToDouble(), (gold + output * 1200.0).ToDouble());
  EXPECT_EQ(player().diamondCount.ToText(), "12.00");
  game.RunFor(0.5);
  EXPECT_FALSE(offlinePanel().IsShow());
}

}  // namespace
}  // namespace rovane
