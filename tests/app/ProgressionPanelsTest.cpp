#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "app/sim/SimFinger.h"
#include "app/support/HeadlessGame.h"
#include "app/support/TestAds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/ui/MessageBoxUI.h"
#include "framework/ui/UIManager.h"
#include "game/board/SlotRuneItem.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/PlayerSlotInfoData.h"
#include "game/db/EquipmentDBData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/boardscreen/RovSlotUI.h"
#include "game/ui/boardscreen/SlotUIRunesItem.h"
#include "game/ui/collection/RovGuideUI.h"
#include "game/ui/collection/RovRunesInfoUI.h"
#include "game/ui/collection/RovRunesUI.h"
#include "game/ui/collection/RunesUIGroupItem.h"
#include "game/ui/collection/RunesUIItem.h"
#include "game/ui/progression/RovBoxCountItem.h"
#include "game/ui/progression/RovBoxRuneItem.h"
#include "game/ui/progression/RovBoxUI.h"
#include "game/ui/progression/RovBoxUIItem.h"
#include "game/ui/progression/RovLevelUI.h"
#include "game/ui/progression/RovLevelUIItem.h"
#include "game/ui/progression/RovOpenBoxUI.h"
#include "game/ui/progression/RovPrestigeUI.h"
#include "game/ui/progression/RovUpgradeUI.h"
#include "game/ui/progression/RovUpgradeUIItem.h"

namespace rovane {
namespace {

class ProgressionPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    RovUIManager::Instance().SetRewardedAds(ads);
  }
  RovUIManager& registry() { return RovUIManager::Instance(); }
  RovMainUI& main() { return game.mainUI(); }
  PlayerData& player() { return game.player(); }
  void ConfirmMessageBox() { game.Press(UIManager::Instance().messageBoxUI->okButton); }
  // A pointer press and release on the same point of slot `index`, a tap.
  void TapSlot(int index, const Vector3& offset = {}) {
    const Vector3 at = Camera::Main()->WorldToScreenPoint(
        game.board().slotList[static_cast<std::size_t>(index)]->gameObject().position() + offset);
    game.input().Down(at.x, at.y);
    game.Frame();
    game.input().Up(at.x, at.y);
    game.RunFor(0.5);
  }
  int RuneCount(int id) { return player().GetPlayerRunesData(id)->count; }

  HeadlessGame game;
  TestAds ads;
};

TEST_F(ProgressionPanelsTest, TheUpgradePanelBuysThroughItsEntryAndRecoloursEveryOtherPrice) {
  player().goldCount = BigNumber(450.0);
  game.Press(main().upgradeBtn);
  auto& panel = dynamic_cast<RovUpgradeUI&>(*registry().upgradeUi);
  ASSERT_TRUE(panel.IsShow());
  EXPECT_EQ(panel.titleText->text, Localization::Instance().GetString("upTitle"));
  const auto& items = panel.Items();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0]->costCountText->text, "200.00");
  EXPECT_EQ(items[1]->costCountText->text, "300.00");
  EXPECT_EQ(items[1]->costCountText->color, PanelSupport::kAffordable);
  EXPECT_EQ(items[3]->costCountText->color, PanelSupport::kUnaffordable);

  game.Press(items[0]->upgradeBtn);
  EXPECT_EQ(items[0]->levelText->text, "2");
  const BigNumber left = BigNumber(450.0) - BigNumber::Parse("200");
  EXPECT_EQ(player().goldCount.ToText(), left.ToText());
  // Paid in the same transaction, in the store's exact form.
  EXPECT_EQ(game.store().GetString(PlayerKeys::kGoldCount), left.ToStoredText());
  EXPECT_EQ(items[1]->costCountText->color, PanelSupport::kUnaffordable);
  EXPECT_EQ(player().curEquipmentId, 2);

  game.Press(items[1]->upgradeBtn);  // 300 with 250: refused
  EXPECT_EQ(items[1]->levelText->text, "1");
  EXPECT_EQ(game.TipsShown(Localization::Instance().GetString("nogold")), 1);
}

TEST_F(ProgressionPanelsTest, AnUpgradeAtItsMaximumShowsMaxAndOnlyTips) {
  // Level 8 is put into the store and takes effect through the restart, which is why the panel is
  // opened only afterwards.
  game.store().SetInt(PlayerKeys::UpgradeLevel(1, EquipmentType::Weapon), 8);
  game.Restart();
  game.Press(main().upgradeBtn);
  const RovUpgradeUIItem& forge = *dynamic_cast<RovUpgradeUI&>(*registry().upgradeUi).Items()[0];
  EXPECT_EQ(forge.upgradeText->text, Localization::Instance().GetString("maxLevel"));
  EXPECT_FALSE(forge.costCountText->gameObject().activeSelf());
  // A billion in hand keeps a lack of gold from being the reason for the refusal, and the
  // unchanged balance shows that nothing was charged.
  player().goldCount = BigNumber(1.0e9);
  game.Press(forge.upgradeBtn);
  EXPECT_EQ(game.TipsShown(Localization::Instance().GetString("maxLevelTip")), 1);
  EXPECT_EQ(player().goldCount.ToText(), BigNumber(1.0e9).ToText());
}

TEST_F(ProgressionPanelsTest, TheLevelPanelShowsStatesAndPricesAndEntersTheNextLevel) {
  game.Press(main().levelBtn);
  auto& panel = dynamic_cast<RovLevelUI&>(*registry().levelUI);
  ASSERT_EQ(panel.itemList.size(), 7u);
  EXPECT_EQ(panel.itemList[0]->State(), LevelState::Cur);
  EXPECT_EQ(panel.itemList[0]->progressText->text, "(1/10)");
  EXPECT_EQ(panel.itemList[1]->State(), LevelState::NextLevel);
  EXPECT_TRUE(panel.itemList[1]->costRoot->activeSelf());
  EXPECT_EQ(panel.itemList[1]->costText->text, "65M");  // as the table writes it
  EXPECT_EQ(panel.itemList[2]->State(), LevelState::Lock);
  EXPECT_EQ(panel.itemList[2]->icon->color, PanelSupport::kLocked) << "dimmed";
  EXPECT_TRUE(panel.itemList[2]->lockMark->activeSelf()) << "under a lock";
  EXPECT_FALSE(panel.itemList[0]->lockMark->activeSelf());

  player().goldCount = BigNumber(1.0e9);
  game.Press(panel.itemList[1]->levelBtn);
  EXPECT_EQ(game.TipsShown(Localization::Instance().GetString("levelNotFinished")), 1);
  game.Press(panel.itemList[2]->levelBtn);
  EXPECT_EQ(game.TipsShown(Localization::Instance().GetString("lock level")), 1);

  player().curMaxEquipmentId = 10;
  player().goldCount = BigNumber(6.5e7);
  game.Press(panel.itemList[1]->levelBtn);
  EXPECT_FALSE(panel.IsShow());
  EXPECT_EQ(player().goldCount.ToText(), "50.00");
  EXPECT_EQ(player().curEquipmentType, EquipmentType::Shield);
  // The old pieces are gone; what stands on the board now was forged in the new level.
  for (const EquipmentItem* piece : game.board().equipmentList)
    EXPECT_EQ(piece->dbData->equipmenttype, EquipmentType::Shield);
  game.Press(main().levelBtn);
  EXPECT_EQ(panel.itemList[0]->State(), LevelState::Finish);
  EXPECT_EQ(panel.itemList[0]->progressText->text, "(10/10)");
  EXPECT_EQ(panel.itemList[1]->progressText->text, "(1/12)");
}

TEST_F(ProgressionPanelsTest, RebirthNeedsFiveStonesAndPaysTwiceOnlyAfterAWatchedAd) {
  game.Press(main().prestigeBtn);
  auto& panel = dynamic_cast<RovPrestigeUI&>(*registry().prestigeUI);
  // Four stones are one short of the five needed. Both buttons answer with the same tip, hence the
  // count of 2, and neither gets as far as the message box or an ad request.
  player().AddCanGetPrestigeStoneCount(4);
  game.Press(panel.prestigeBtn);
  game.Press(panel.prestigeADBtn);
  const std::string tip = Localization::Instance().GetFormatString("preBtnTip", 5);
  EXPECT_EQ(game.TipsShown(tip), 2);
  EXPECT_FALSE(UIManager::Instance().messageBoxUI->IsShow());
  EXPECT_EQ(ads.requests, 0);

  player().AddCanGetPrestigeStoneCount(1);
  // With the fifth stone the confirmation leads to an ad request, but the stub does not pay. The
  // request is counted and the five stones stay claimable for the next try.
  ads.pays = false;
  game.Press(panel.prestigeADBtn);
  ConfirmMessageBox();
  EXPECT_EQ(ads.requests, 1);
  EXPECT_EQ(player().canGetPrestigeCount, 5);  // an ad that did not complete changes nothing
  ads.pays = true;
  game.Press(panel.prestigeADBtn);
  ConfirmMessageBox();
  // The ad doubles the five stones: 5 x 2 = 10. The plain rebirth below adds 5 for a total of 15,
  // and the profit of 0.15 comes to 0.01 a stone.
  EXPECT_EQ(player().curPrestigeCount, 10);
  EXPECT_FALSE(panel.IsShow());

  // The first rebirth used up the claimable stones, so after adding five the panel shows 5 and not
  // 10.
  player().AddCanGetPrestigeStoneCount(5);
  game.Press(main().prestigeBtn);
  EXPECT_EQ(panel.canGetCount->text, "5");
  game.Press(panel.prestigeBtn);
  ConfirmMessageBox();
  EXPECT_EQ(player().curPrestigeCount, 15);
  EXPECT_FLOAT_EQ(player().prestigeProfit, 0.15f);
}

TEST_F(ProgressionPanelsTest, TappingASlotOpensItsPanelWithOrWithoutAPiece) {
  game.RunFor(3.0);  // the first piece, forged into slot 0
  ASSERT_NE(game.board().slotList[0]->equipmentItem, nullptr);
  TapSlot(0);
  RovSlotUI& panel = *registry().slotUI;
  ASSERT_TRUE(panel.IsShow());
  EXPECT_EQ(panel.CurSlotIndex(), 0);
  EXPECT_TRUE(panel.curEquipRoot->activeSelf());
  EXPECT_EQ(panel.curEquipTypeAndIndexText->text, "Weapon#1");
  EXPECT_EQ(panel.goldSpeedText->text, "5.00/s");
  EXPECT_EQ(panel.effectValueText->text, "No runes socketed");
  EXPECT_EQ(panel.upgradeCostText->text, "25");
  EXPECT_EQ(game.board().slotList[0]->equipmentItem->slot, game.board().slotList[0]);  // the piece stayed

  game.Press(panel.btnClose);
  TapSlot(7);
  EXPECT_TRUE(panel.IsShow());
  EXPECT_EQ(panel.CurSlotIndex(), 7);
  EXPECT_FALSE(panel.curEquipRoot->activeSelf());
  EXPECT_TRUE(panel.goldSpeedText->text.empty());
}

TEST_F(ProgressionPanelsTest, TheEffectTextListsFortuneHasteThenProfit) {
  struct Case {
    std::vector<int> runes;  // into sockets 0, 1, 2
    const char* text;
  };
  const Case cases[] = {
      {{}, "No runes socketed"},
      {{11, 0, 3}, "Double payout chance +3%\nGold output +25%"},
      {{11, 12}, "Double payout chance +9%\n"},  // two runes of one type add up
      {{1, 6, 11}, "Double payout chance +3%\nHigher piece chance +2%\nGold output +5%"},
  };
  for (const Case& c : cases) {
    PlayerSlotInfoData& slot = *player().GetPlayerSlotInfoData(3);
    for (int socket = 0; socket < 3; ++socket) {
      const int id = socket < static_cast<int>(c.runes.size()) ? c.runes[static_cast<std::size_t>(socket)] : 0;
      slot.UseRunes(socket, id);
    }
    EXPECT_EQ(RovSlotUI::EffectText(slot), c.text);
  }
}

TEST_F(ProgressionPanelsTest, ASocketIsOpenedAndFilledThroughTheSlotRuneAndDetailPanels) {
  player().AddDiamond(65, false);  // 75
  player().AddRunes(1, 1);
  player().AddRunes(11, 2);
  TapSlot(4);
  RovSlotUI& slot = *registry().slotUI;
  game.Press(slot.upgradeBtn);
  EXPECT_EQ(player().GetPlayerSlotInfoData(4)->runesSlotCount, 2);
  EXPECT_EQ(player().diamondCount.ToText(), "50.00");
  EXPECT_EQ(slot.upgradeCostText->text, "50");
  EXPECT_TRUE(slot.runesItemList[1]->gameObject().activeSelf());

  game.Press(slot.runesItemList[0]->btn);
  RovRunesUI& runes = *registry().runesUI;
  ASSERT_TRUE(runes.IsShow());
  EXPECT_FALSE(runes.unassignBtn->gameObject().activeSelf());
  EXPECT_EQ(runes.groupProfit->itemList[0]->runesCountText->text, "1");
  EXPECT_EQ(runes.groupHaste->itemList[0]->iconImage->color, PanelSupport::kDimmed);
  game.Press(runes.groupProfit->itemList[0]->btn);
  RovRunesInfoUI& info = *registry().runesInfoUI;
  ASSERT_TRUE(info.IsShow());
  EXPECT_EQ(info.effectText->text, "Gold from its slot +5%");
  game.Press(info.unassignBtn);
  EXPECT_FALSE(info.IsShow());
  EXPECT_FALSE(runes.IsShow());
  EXPECT_EQ(player().GetPlayerSlotInfoData(4)->runes1Id, 1);
  EXPECT_EQ(RuneCount(1), 0);
  EXPECT_EQ(slot.effectValueText->text, "Gold output +5%");
  EXPECT_TRUE(game.board().slotList[4]->runeItem1->gameObject().activeSelf());

  // Into the occupied socket: the Fortune rune goes in, the Profit rune comes back.
  game.Press(slot.runesItemList[0]->btn);
  EXPECT_TRUE(runes.unassignBtn->gameObject().activeSelf());
  game.Press(runes.groupFortune->itemList[0]->btn);
  game.Press(info.unassignBtn);
  EXPECT_EQ(RuneCount(11), 1);
  EXPECT_EQ(RuneCount(1), 1);
  EXPECT_EQ(player().GetPlayerSlotInfoData(4)->runes1Id, 11);

  game.Press(slot.runesItemList[0]->btn);
  game.Press(runes.unassignBtn);
  EXPECT_EQ(RuneCount(11), 2);
  EXPECT_EQ(player().GetPlayerSlotInfoData(4)->runes1Id, 0);
  EXPECT_EQ(slot.effectValueText->text, "No runes socketed");
}

TEST_F(ProgressionPanelsTest, UpgradeAllOnTheRunePanelChainsNineCommonIntoOneRare) {
  // At three to one, nine of rune 6 become three of the next tier, and those become one of rune 8.
  // A single press must carry both steps, leaving zero in the first two tiers.
  player().AddRunes(6, 9);
  TapSlot(2);
  game.Press(registry().slotUI->runesItemList[0]->btn);
  RovRunesUI& runes = *registry().runesUI;
  game.Press(runes.upgradeAllBtn);
  EXPECT_EQ(runes.groupHaste->itemList[0]->runesCountText->text, "0");
  EXPECT_EQ(runes.groupHaste->itemList[1]->runesCountText->text, "0");
  EXPECT_EQ(runes.groupHaste->itemList[2]->runesCountText->text, "1");
  EXPECT_EQ(RuneCount(8), 1);
}

TEST_F(ProgressionPanelsTest, ABoxIsBoughtOpenedAndItsSixRunesShownAndCredited) {
  game.Press(main().boxBtn);
  auto& panel = dynamic_cast<RovBoxUI&>(*registry().boxUI);
  ASSERT_EQ(panel.itemList.size(), 5u);
  EXPECT_EQ(panel.itemList[0]->costText->text, "10");
  EXPECT_EQ(panel.itemList[0]->costText->color, PanelSupport::kAffordable);
  EXPECT_EQ(panel.itemList[1]->costText->color, PanelSupport::kUnaffordable);
  game.Press(panel.itemList[0]->btn);
  RovOpenBoxUI& open = *registry().openBoxUI;
  ASSERT_TRUE(open.IsShow());
  EXPECT_EQ(open.nameText->text, "Common");
  int shown = 0;
  for (const RovBoxRuneItem* item : open.runeItemList) shown += item->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 6);
  int owned = 0;
  for (const auto& runes : player().runesDataList) owned += runes->count;
  EXPECT_EQ(owned, 6);
  EXPECT_EQ(player().diamondCount.ToText(), "0.00");
  EXPECT_EQ(panel.itemList[0]->costText->color, PanelSupport::kUnaffordable);

  game.Press(open.okBtn);
  game.Press(panel.itemList[0]->btn);
  EXPECT_EQ(game.TipsShown(Localization::Instance().GetString("noDiamond")), 1);
  EXPECT_EQ(player().todayBoxCount, 1);

  game.Press(panel.ad2DiamondBtn);
  EXPECT_EQ(player().diamondCount.ToText(), "100.00");
  EXPECT_EQ(game.store().GetString(PlayerKeys::kDiamondCount), "100.00");
  ads.pays = false;
  game.Press(panel.ad2DiamondBtn);
  EXPECT_EQ(player().diamondCount.ToText(), "100.00");
}

TEST_F(ProgressionPanelsTest, TheOpenedBoxsGuideButtonClosesItAndOpensTheGuideOnRunes) {
  game.Press(main().boxBtn);
  game.Press(dynamic_cast<RovBoxUI&>(*registry().boxUI).itemList[0]->btn);
  RovOpenBoxUI& open = *registry().openBoxUI;
  ASSERT_TRUE(open.IsShow());
  EXPECT_EQ(open.guideText->text, Localization::Instance().GetString("guideTitle"));
  SimFinger finger(game.runtime());
  ASSERT_TRUE(finger.Press(*open.guideBtn)) << "the guide button is covered";
  game.RunFor(0.5);
  EXPECT_FALSE(open.IsShow());
  auto& guide = dynamic_cast<RovGuideUI&>(*registry().guideUI);
  ASSERT_TRUE(guide.IsShow());
  EXPECT_EQ(guide.curSelect, 2);
  EXPECT_TRUE(guide.guide2->activeSelf());
}

TEST_F(ProgressionPanelsTest, APurchaseOrAdRewardWhoseSaveFailsTellsThePlayerAndChangesNothing) {
  game.Press(main().boxBtn);
  auto& panel = dynamic_cast<RovBoxUI&>(*registry().boxUI);
  const std::string notSaved = Localization::Instance().GetString("notSaved");
  game.store().InjectWriteFault("database or disk is full");
  game.Press(panel.itemList[0]->btn);
  EXPECT_EQ(game.TipsShown(notSaved), 1);
  EXPECT_FALSE(registry().openBoxUI->IsShow());
  game.Press(panel.ad2DiamondBtn);
  EXPECT_EQ(game.TipsShown(notSaved), 2);
  EXPECT_EQ(player().diamondCount.ToText(), "10.00");
  EXPECT_EQ(player().todayBoxCount, 0);

  game.store().InjectWriteFault(std::nullopt);
  game.Press(panel.itemList[0]->btn);
  EXPECT_TRUE(registry().openBoxUI->IsShow());
  EXPECT_EQ(player().diamondCount.ToText(), "0.00");
  EXPECT_EQ(game.TipsShown(notSaved), 2);
}

TEST_F(ProgressionPanelsTest, ADailyBoxTargetTurnsClaimableAtItsCountAndPaysOnce) {
  player().AddTodayBoxCount(4);
  game.Press(main().boxBtn);
  RovBoxCountItem& first = *dynamic_cast<RovBoxUI&>(*registry().boxUI).countRewardItem1;
  EXPECT_EQ(first.nameText->text, "Box goal 1 (4/5)");
  EXPECT_EQ(first.getBtnText->color, PanelSupport::kDimmed);
  game.Press(first.getBtn);
  EXPECT_EQ(player().diamondCount.ToText(), "10.00");

  player().AddDiamond(10, false);
  game.Press(dynamic_cast<RovBoxUI&>(*registry().boxUI).itemList[0]->btn);  // the 5th box of the day
  ASSERT_TRUE(registry().openBoxUI->IsShow());
  game.Press(registry().openBoxUI->okBtn);  // what came out of it, seen
  EXPECT_EQ(first.nameText->text, "Box goal 1 (5/5)");
  EXPECT_EQ(first.getBtnText->color, PanelSupport::kFull);
  game.Press(first.getBtn);
  EXPECT_EQ(player().diamondCount.ToText(), "60.00");
  EXPECT_FALSE(first.getBtn->gameObject().activeSelf());
  EXPECT_EQ(first.getTipText->text, "Claimed");
}

}  // namespace
}  // namespace rovane
