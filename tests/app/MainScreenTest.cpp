#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "app/support/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/ui/MessageTipUI.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "game/core/PlayerData.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

class MainScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    // With both chances at zero a forge adds exactly one piece, which the piece counts below
    // depend on.
    game.player().nbForgeChance = 0.0f;
    game.player().doubleForgeChance = 0.0f;
  }
  RovMainUI& ui() { return game.mainUI(); }
  bool Offered() { return ui().bonusBtn->gameObject().activeSelf(); }

  HeadlessGame game;
};

TEST_F(MainScreenTest, ShowsGoldDiamondsAndOutputAsTheyChange) {
  EXPECT_EQ(ui().goldCountText->text, "50.00");
  EXPECT_EQ(ui().diamondCountText->text, "10.00");
  EXPECT_EQ(ui().totalOutputSpeedText->text, "0.00/s");
  game.RunFor(2.5);  // the first piece, paying 5 a second
  EXPECT_EQ(ui().totalOutputSpeedText->text, "5.00/s");
  game.player().AddDiamond(5, false);
  EXPECT_EQ(ui().diamondCountText->text, "15.00");
  game.RunFor(1.0);
  EXPECT_EQ(ui().goldCountText->text, game.player().goldCount.ToText());
}

TEST_F(MainScreenTest, TheForgeBarFillsInSixStepsAndEmptiesOnTheForgingTick) {
  game.RunFor(2.5);  // first piece forged at t = 2
  EXPECT_FLOAT_EQ(ui().curTime, 0.0f);
  // Each tick tweens the bar one step over its second: just before the sixth tick it shows 3/6.
  game.RunFor(3.49);
  EXPECT_NEAR(ui().newEquipmentBar->fillAmount, 3.0f / 6.0f, 0.01);
  // Now at t = 8.5: the tick at 8 brought the time to 6 with no new piece yet. The tick at 9 is
  // the one that forges and resets the bar.
  game.RunFor(2.51);
  EXPECT_FLOAT_EQ(ui().curTime, 6.0f);
  EXPECT_EQ(game.board().equipmentList.size(), 1u);
  game.RunFor(1.0);
  EXPECT_EQ(game.board().equipmentList.size(), 2u);
  EXPECT_FLOAT_EQ(ui().newEquipmentBar->fillAmount, 0.0f);
}

TEST_F(MainScreenTest, AddTimePressesAddASecondEachAndForgeWhenDue) {
  game.RunFor(2.5);
  for (int i = 0; i < 5; ++i) game.Tap(ui().addTimeBtn);
  EXPECT_FLOAT_EQ(ui().curTime, 5.0f);
  game.Tap(ui().addTimeBtn);
  game.RunFor(0.3);  // the press checks 0.2 s later
  EXPECT_EQ(game.board().equipmentList.size(), 2u);
  EXPECT_FLOAT_EQ(ui().curTime, 0.0f);
}

TEST_F(MainScreenTest, TheAddTimeHintGoesOnTheEleventhPress) {
  for (int i = 0; i < 10; ++i) game.Tap(ui().addTimeBtn);
  EXPECT_TRUE(ui().tipText->activeSelf());
  game.Tap(ui().addTimeBtn);
  EXPECT_FALSE(ui().tipText->activeSelf());
}

TEST_F(MainScreenTest, AnOfferComesOnTheFirstFreeTickAndThreeTicksAfterItWasClosed) {
  EXPECT_TRUE(Offered());
  EXPECT_NE(ui().curShowBonusType, BonusType::None);
  // Closing the offer starts the wait: the next three seconds stay empty and the fourth brings a
  // new one.
  ui().HideBonusBtn();
  game.RunFor(3.0);
  EXPECT_FALSE(Offered());
  game.RunFor(1.0);
  EXPECT_TRUE(Offered());
}

TEST_F(MainScreenTest, OffersAreTheThreeTimedBonusesEquallyNeverTheGoldBonus) {
  std::map<BonusType, int> offers;
  constexpr int kOffers = 3000;
  for (int i = 0; i < kOffers; ++i) {
    ui().HideBonusBtn();
    // Clearing the wait lets ShowBonusBtn draw again at once, so 3000 offers need no game time.
    ui().showBonusCD = 0;
    ui().ShowBonusBtn();
    ++offers[ui().curShowBonusType];
    // Exactly the offered icon shows.
    const int icons = ui().icon_Up2Level->gameObject().activeSelf() + ui().icon_AutoMerge->gameObject().activeSelf() +
                      ui().icon_DoubleItem->gameObject().activeSelf();
    ASSERT_EQ(icons, 1);
  }
  // Uses count because indexing the map with a missing key would insert it.
  EXPECT_EQ(offers.count(BonusType::BonusX2), 0u);
  for (BonusType bonus : {BonusType::DoubleItem, BonusType::AutoMerge, BonusType::Up2Level}) {
    // Each share may stray 0.04 from a third, so between 880 and 1120 of the 3000 offers pass. The
    // expected spread of a share is under 0.01, which makes a chance failure very unlikely.
    EXPECT_NEAR(offers[bonus] / static_cast<double>(kOffers), 1.0 / 3.0, 0.04);
  }
}

TEST_F(MainScreenTest, TheAutoMergeBonusMergesOnePairATick) {
  game.board().CreateNewItem();
  game.board().CreateNewItem();
  game.board().CreateNewItem();
  game.board().CreateNewItem();
  // Holds forging off, so only merges change the count: each turns two pieces into one, taking
  // four to three and then to two.
  ui().curTime = -1e9f;
  game.player().SetCurBonusType(BonusType::AutoMerge);
  game.RunFor(1.5);  // the merge's 0.2 s move included
  EXPECT_EQ(game.board().equipmentList.size(), 3u);
  game.RunFor(1.0);
  EXPECT_EQ(game.board().equipmentList.size(), 2u);
}

TEST_F(MainScreenTest, TheGoldBonusButtonTipsWhileTheBonusRuns) {
  game.player().AddBonusX2Time(300);
  game.RunFor(1.0);
  EXPECT_EQ(ui().bonusGoldx2Text->text, Util::GetStringByTime(game.player().bonusX2Time));
  game.Tap(ui().bonusGoldx2Btn);
  game.RunFor(0.1);
  const std::string expected = Localization::Instance().GetString("bonusSTip_x2");
  ASSERT_FALSE(expected.empty());
  int shown = 0;
  for (const auto& object : game.runtime().activeScene().objects()) {
    const MessageTipUI* tip = object->GetComponent<MessageTipUI>();
    if (tip != nullptr && tip->rootRect->gameObject().activeInHierarchy() && tip->content->text == expected) ++shown;
  }
  EXPECT_EQ(shown, 1);
}

TEST_F(MainScreenTest, TheMergeButtonIsLockedUntilUnlockedForGood) {
  EXPECT_TRUE(ui().mergeLockImage->activeSelf());
  EXPECT_NE(ui().mergeTextRct->anchoredPosition.x, 0.0f);
  ASSERT_TRUE(game.player().OpenClickMerge().ok());
  game.Restart();
  EXPECT_FALSE(ui().mergeLockImage->activeSelf());
  EXPECT_EQ(ui().mergeTextRct->anchoredPosition, (Vector3{}));
  EXPECT_EQ(ui().mergeTextRct->sizeDelta, (Vector3{}));
}

// A panel missing from the registry answers a press with a warning that names it, never in silence.
TEST_F(MainScreenTest, AButtonOfAFeatureNotBuiltYetNamesIt) {
  RovUIManager::Instance().bagUI = nullptr;
  RovUIManager::Instance().settingUI = nullptr;
  LogLines log;
  game.Tap(ui().bagBtn);
  game.Tap(ui().settingBtn);
  EXPECT_THAT(log.warnings, ::testing::ElementsAre("not built yet: bagUI", "not built yet: settingUI"));
}

TEST_F(MainScreenTest, AStoredTopOffsetMovesTheTopEdgeOfTheGameUiDown) {
  RectTransform& root = *RovUIManager::Instance().rovUIRootTsf;
  const Rect2D full = root.CanvasRect();
  RovUIManager::Instance().UpdateTopUIRoot(24);
  EXPECT_FLOAT_EQ(root.CanvasRect().yMax, full.yMax - 24);
  EXPECT_FLOAT_EQ(root.CanvasRect().yMin, full.yMin);
  // The offset is measured from the full rectangle and does not add up: 24 followed by 0 gives the
  // full height back.
  RovUIManager::Instance().UpdateTopUIRoot(0);
  EXPECT_EQ(root.CanvasRect(), full);
}

}  // namespace
}  // namespace rovane
