#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/support/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "game/core/AchievementPlayerData.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/RovRedPontManager.h"
#include "game/core/RovTool.h"
#include "game/db/DailyRewardDBData.h"
#include "game/db/EquipmentDBData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/collection/RovGuideUI.h"
#include "game/ui/collection/RovHandBookItem.h"
#include "game/ui/collection/RovHandBookTabBtn.h"
#include "game/ui/collection/RovHandBookUI.h"
#include "game/ui/collection/RovNewEquipmentUI.h"
#include "game/ui/collection/RovTabBtn.h"
#include "game/ui/progression/RovOpenBoxUI.h"
#include "game/ui/rewards/RovAchievementItem.h"
#include "game/ui/rewards/RovAchievementUI.h"
#include "game/ui/rewards/RovDailyRewardUI.h"
#include "game/ui/rewards/RovDailyRewardUIItem.h"
#include "game/ui/rewards/RovGetUI.h"

namespace rovane {
namespace {

// One day in seconds, the unit in which the clock is advanced.
constexpr long long kDay = 24LL * 3600;

class RewardPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(); }
  RovUIManager& registry() { return RovUIManager::Instance(); }
  RovMainUI& main() { return game.mainUI(); }
  PlayerData& player() { return game.player(); }
  RovRedPontManager& badges() { return RovRedPontManager::Instance(); }
  // A dynamic_cast to a reference throws std::bad_cast on a wrong type, so a registry entry wired
  // to another panel fails right here.
  RovDailyRewardUI& daily() { return dynamic_cast<RovDailyRewardUI&>(*registry().dailyRewardUI); }
  RovGetUI& claim() { return dynamic_cast<RovGetUI&>(*registry().getUI); }
  RovAchievementUI& achievements() { return dynamic_cast<RovAchievementUI&>(*registry().achUI); }
  RovHandBookUI& handbook() { return dynamic_cast<RovHandBookUI&>(*registry().handBookUI); }
  // Whether each entry of the calendar is claimed, claimable or waiting: 'c', 'o' or '.'.
  std::string CalendarStates() {
    std::string states;
    for (const RovDailyRewardUIItem* item : daily().Items()) {
      const bool claimed = item->getImage->gameObject().activeSelf();
      const bool waiting = item->maskImage->gameObject().activeSelf();
      const bool hint = item->canGetTip->activeSelf();
      EXPECT_EQ(hint, item->CanGet());
      // The three flags are added as 0 or 1, and a sum of 1 means that exactly one marker is
      // showing. The entry's id is printed when that fails.
      EXPECT_EQ(claimed + waiting + hint, 1) << item->Row()->id;
      states += claimed ? 'c' : (hint ? 'o' : '.');
    }
    return states;
  }
  // The unlocked pieces of each handbook tab, Weapon to Amulet.
  std::vector<int> UnlockedPerTab() {
    std::vector<int> unlocked;
    // Presses every tab in turn, so the handbook is left on the last one, and a caller that needs
    // another tab has to select it again.
    for (RovHandBookTabBtn* tab : handbook().tabBtnList) {
      game.Press(tab->btn);
      int count = 0;
      for (const RovHandBookItem* item : handbook().Items()) {
        // The tabs share one set of widgets. Inactive ones are left over from a longer tab and
        // would be counted wrongly without the activeSelf check.
        if (item->gameObject().activeSelf() && !item->IsLocked()) ++count;
      }
      unlocked.push_back(count);
    }
    return unlocked;
  }

  HeadlessGame game;
};

TEST_F(RewardPanelsTest, TheCalendarClaimsTodaysDayOnceAndTheNextDayWaitsForTomorrow) {
  game.RunFor(1.0);
  EXPECT_TRUE(badges().redPoint_DailyReward->activeSelf());
  game.Press(main().dailyRewardBtn);
  ASSERT_TRUE(daily().IsShow());
  EXPECT_EQ(daily().titleText->text, Localization::Instance().GetString("dailyRewardTitle"));
  ASSERT_EQ(daily().Items().size(), 30u);
  EXPECT_EQ(CalendarStates(), "o" + std::string(29, '.'));
  EXPECT_EQ(daily().Items()[0]->countText->text, Localization::Instance().GetFormatString("hour", 1));
  EXPECT_EQ(daily().Items()[1]->countText->text, "20");
  EXPECT_EQ(daily().Items()[2]->countText->text, "Common");

  // A waiting day shows its reward without a claim button.
  game.Press(daily().Items()[1]->btn);
  ASSERT_TRUE(claim().IsShow());
  EXPECT_EQ(claim().titleText->text, Localization::Instance().GetFormatString("dayTitle", 2));
  EXPECT_EQ(claim().tipText->text, "20 diamonds");
  EXPECT_FALSE(claim().getBtn->gameObject().activeSelf());
  game.Press(claim().btnClose);

  game.RunFor(3.0);  // a piece on the board: an hour of its output
  const BigNumber hour = game.board().totalOutputSpeed * 3600.0;
  ASSERT_FALSE(hour.IsZero());
  const BigNumber before = player().goldCount;
  game.Press(daily().Items()[0]->btn);
  ASSERT_TRUE(claim().getBtn->gameObject().activeSelf());
  game.Press(claim().getBtn);
  EXPECT_FALSE(claim().IsShow());
  // Stored with the claim; the pieces have paid on since.
  const BigNumber stored = BigNumber::Parse(game.store().GetString(PlayerKeys::kGoldCount));
  EXPECT_GE(stored.ToDouble(), (before + hour).ToDouble());
  EXPECT_GE(player().goldCount.ToDouble(), stored.ToDouble());
  EXPECT_EQ(game.store().GetInt(PlayerKeys::kDailyRewardId), 1);
  EXPECT_EQ(CalendarStates(), "c" + std::string(29, '.'));
  game.Press(daily().btnClose);
  EXPECT_FALSE(badges().redPoint_DailyReward->activeSelf());

  game.clock().Advance(3 * kDay);
  game.Restart();
  game.Press(main().dailyRewardBtn);
  EXPECT_EQ(CalendarStates(), "co" + std::string(28, '.'));  // day 2, whatever was skipped
  game.Press(daily().Items()[1]->btn);
  game.Press(claim().getBtn);
  EXPECT_EQ(game.store().GetString(PlayerKeys::kDiamondCount), player().diamondCount.ToStoredText());
  EXPECT_EQ(player().dailyRewardGetId, 2);
}

TEST_F(RewardPanelsTest, ABoxDayOpensItsBoxOverTheCalendar) {
  // With day 2 stored as the last one claimed, index 2, which is day 3 and a box day, becomes
  // claimable after the restart.
  game.store().SetInt(PlayerKeys::kDailyRewardId, 2);
  game.Restart();
  game.Press(main().dailyRewardBtn);
  game.Press(daily().Items()[2]->btn);
  game.Press(claim().getBtn);
  RovOpenBoxUI& open = *registry().openBoxUI;
  ASSERT_TRUE(open.IsShow());
  // Being the last of its siblings is what places the box panel over the calendar.
  EXPECT_EQ(open.gameObject().parent()->children().back(), &open.gameObject());
  EXPECT_EQ(player().todayBoxCount, 1);
  int owned = 0;
  for (const auto& runes : player().runesDataList) owned += runes->count;
  EXPECT_EQ(owned, 6);
  EXPECT_EQ(game.store().GetInt(PlayerKeys::kDailyRewardId), 3);
}

TEST_F(RewardPanelsTest, TheClaimButtonOfAStalePanelPaysNothing) {
  game.Press(main().dailyRewardBtn);
  game.Press(daily().Items()[1]->btn);  // day 2, opened while it waits
  const DailyRewardDBData& dayTwo = *daily().Items()[1]->Row();
  claim().Show(dayTwo, nullptr, "20", true);  // a panel told the wrong thing
  game.RunFor(0.5);
  game.Press(claim().getBtn);
  // The claim has to go by the player's own progress at the moment of the press, not by what the
  // panel was told. So no day is recorded and the diamonds stay at the starting 10.
  EXPECT_EQ(player().dailyRewardGetId, 0);
  EXPECT_EQ(player().diamondCount.ToText(), "10.00");
}

TEST_F(RewardPanelsTest, AchievementsAreClaimedFromTheirPanelWithResetAndAddUpRows) {
  RovAchievementManager& manager = RovAchievementManager::Instance();
  manager.AddAchValue(25, AchType::MergeItems);                 // Reset rows: 20, then 50
  manager.AddAchValue(BigNumber(600.0, 1), AchType::EarnGold);  // AddUp rows: 10K, then 500K
  game.RunFor(1.0);
  EXPECT_TRUE(badges().redPoint_Ach->activeSelf());
  game.Press(main().achBtn);
  ASSERT_TRUE(achievements().IsShow());
  const auto& items = achievements().Items();
  ASSERT_EQ(items.size(), 6u);
  RovAchievementItem& gold = *items[0];
  RovAchievementItem& merges = *items[1];
  EXPECT_EQ(merges.achNameText->text, "Merge 20 pieces");
  EXPECT_EQ(merges.achProgressText->text, "(25/20)");
  EXPECT_EQ(merges.rewardText->color, PanelSupport::kAffordable);
  EXPECT_FALSE(merges.maskObj->activeSelf());
  EXPECT_TRUE(items[2]->maskObj->activeSelf());

  const BigNumber diamonds = player().diamondCount;
  game.Press(merges.getBtn);
  EXPECT_EQ(merges.levelText->text, "2");
  EXPECT_EQ(merges.achProgressText->text, "(0/50)");
  EXPECT_TRUE(merges.maskObj->activeSelf());
  EXPECT_EQ(player().diamondCount.ToText(), (diamonds + BigNumber(10.0)).ToText());
  EXPECT_EQ(game.store().GetString(PlayerKeys::kDiamondCount), player().diamondCount.ToStoredText());
  game.Press(merges.getBtn);
  EXPECT_EQ(game.TipsShown(Localization::Instance().GetString("notReached")), 1);

  game.Press(gold.getBtn);
  EXPECT_EQ(gold.levelText->text, "2");
  EXPECT_EQ(gold.achProgressText->text, "(600K/500K)");  // kept, and claimable at once
  EXPECT_EQ(gold.rewardText->color, PanelSupport::kAffordable);
  game.Press(gold.getBtn);
  EXPECT_EQ(game.store().GetInt(PlayerKeys::AchRewardLevel(AchType::EarnGold)), 2);
  game.Press(achievements().btnClose);
  EXPECT_FALSE(badges().redPoint_Ach->activeSelf());
}

TEST_F(RewardPanelsTest, TheLastAchievementLevelShowsMax) {
  // The current and the rewarded level are both set to 10, so the last level counts as already
  // paid and the row swaps its reward for the MAX label.
  game.store().SetInt(PlayerKeys::AchCurLevel(AchType::RebornTimes), 10);
  game.store().SetInt(PlayerKeys::AchRewardLevel(AchType::RebornTimes), 10);
  game.Restart();
  game.Press(main().achBtn);
  const RovAchievementItem& reborn = *achievements().Items()[5];
  EXPECT_FALSE(reborn.rewardRoot->activeSelf());
  EXPECT_TRUE(reborn.clearRoot->activeSelf());
  EXPECT_EQ(reborn.clearText->text, "MAX");
}

TEST_F(RewardPanelsTest, TheHandbookShowsThePiecesReachedPerTypeBeforeAndAfterARebirth) {
  game.store().SetInt(PlayerKeys::kCurEquipmentType, 3);
  game.store().SetInt(PlayerKeys::kHandBookMaxType, 3);
  game.store().SetInt(PlayerKeys::kHandBookMaxEquipId, 5);
  game.store().SetInt(PlayerKeys::kMaxId, 5);
  game.store().SetInt(PlayerKeys::kPrestigeCanGet, 5);
  game.Restart();
  game.Press(main().handBookBtn);
  ASSERT_TRUE(handbook().IsShow());
  EXPECT_EQ(handbook().curSelectType, EquipmentType::Weapon);
  EXPECT_EQ(handbook().tabBtnList[0]->btnBg->color, RovTool::Instance().Tag_Select);
  EXPECT_EQ(handbook().tabBtnList[1]->btnBg->color, RovTool::Instance().Tag_Normal);
  EXPECT_EQ(UnlockedPerTab(), (std::vector<int>{10, 12, 5, 0, 0, 0, 0}));
  // From the Amulet's twenty pieces back to the Weapon's ten: the surplus widgets hide.
  game.Press(handbook().tabBtnList[0]->btn);
  int shown = 0;
  for (const RovHandBookItem* item : handbook().Items()) shown += item->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(handbook().Items().size(), 20u);
  EXPECT_EQ(shown, 10);
  game.Press(handbook().btnClose);

  ASSERT_TRUE(player().Prestige(false).ok());
  EXPECT_EQ(player().curEquipmentType, EquipmentType::Weapon);
  game.Press(main().handBookBtn);
  EXPECT_EQ(UnlockedPerTab(), (std::vector<int>{10, 12, 5, 0, 0, 0, 0}));  // a rebirth locks nothing again
}

TEST_F(RewardPanelsTest, ANewHighestPieceIsAnnouncedOnceAndEarnsOneStone) {
  game.mainUI().curTime = -1e9f;  // no forging while the board is arranged
  auto place = [&](int slot, int id) {
    EquipmentItem& piece = game.board().CreateEquipItem(id);
    SlotItem& target = *game.board().slotList[static_cast<std::size_t>(slot)];
    piece.gameObject().SetPosition(target.gameObject().position());
    target.AddItem(&piece);
    game.Frame();
  };
  place(0, 1);
  place(1, 1);
  place(2, 1);
  place(3, 1);
  const int stones = player().canGetPrestigeCount;
  auto& panel = dynamic_cast<RovNewEquipmentUI&>(*registry().newEquipUI);
  game.Drag(0, 1);
  ASSERT_TRUE(panel.IsShow());
  EXPECT_EQ(panel.newEquipNameText->text, "Iron Sword");
  EXPECT_EQ(player().canGetPrestigeCount, stones + 1);  // counted where it was reached, not again here
  EXPECT_EQ(game.store().GetInt(PlayerKeys::kPrestigeCanGet), stones + 1);
  game.Press(panel.btnClose);
  EXPECT_FALSE(panel.IsShow());

  game.Drag(2, 3);  // id 2 again: reached before
  EXPECT_FALSE(panel.IsShow());
  EXPECT_EQ(player().canGetPrestigeCount, stones + 1);
}

TEST_F(RewardPanelsTest, TheGuideOpensOnMergingAndSwitchesToRunes) {
  game.Press(main().guideBtn);
  auto& guide = dynamic_cast<RovGuideUI&>(*registry().guideUI);
  ASSERT_TRUE(guide.IsShow());
  EXPECT_TRUE(guide.guide1->activeSelf());
  EXPECT_FALSE(guide.guide2->activeSelf());
  EXPECT_EQ(guide.btn1->btnText->text, "Merging");
  EXPECT_TRUE(guide.btn1->isCur);
  game.Press(guide.btn2->btn);
  EXPECT_EQ(guide.curSelect, 2);
  EXPECT_TRUE(guide.guide2->activeSelf());
  EXPECT_FALSE(guide.guide1->activeSelf());
  EXPECT_EQ(guide.btn2->btnText->color, PanelSupport::kFull);
  EXPECT_EQ(guide.btn1->btnText->color, RovTool::Instance().tabTextColor);
  game.Press(guide.btnClose);
  game.Press(main().guideBtn);
  EXPECT_EQ(guide.curSelect, 1);
}

TEST_F(RewardPanelsTest, TheUpgradeAndBoxBadgesFollowTheTick) {
  game.RunFor(1.0);
  EXPECT_FALSE(badges().redPoint_Upgrade->activeSelf());
  EXPECT_FALSE(badges().redPoint_Box->activeSelf());
  // A million gold covers an upgrade, and five boxes meet the first daily target. Neither badge is
  // expected to light until the next second has run.
  player().goldCount = BigNumber(1.0e6);
  player().AddTodayBoxCount(5);
  game.RunFor(1.0);
  EXPECT_TRUE(badges().redPoint_Upgrade->activeSelf());
  EXPECT_TRUE(badges().redPoint_Box->activeSelf());
}

}  // namespace
}  // namespace rovane
