#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/util/Util.h"
#include "game/core/AchievementPlayerData.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/PlayerPurchases.h"
#include "game/core/RovRewardOfflineMan.h"
#include "game/support/GameHarness.h"
#include "game/support/TestTables.h"
#include "shell/giftcode/GCResponseData.h"

namespace rovane {
namespace {

constexpr const char* kFullDisk = "database or disk is full";

GameTables TablesWithTheGiftBox() {
  GameTables tables = MakeTestTables();
  tables.boxDB.dataList.push_back({PlayerPurchases::kGiftCodeBoxId, 0, RunesLevel::Common, {1}, {2}, 10});
  return tables;
}

// Every operation that moves currency or records, tried while the store refuses every write (a
// full disk), then again once it takes them. The game runs over the small test tables with the
// real offline manager, a board paying 10 gold a second.
class FailedSaveTest : public ::testing::Test {
 public:
  struct Case {
    const char* name;
    // Prepares the profile with writes that work; what it leaves is saved before the fault.
    std::function<void(FailedSaveTest&)> setup;
    std::function<PurchaseResult(FailedSaveTest&)> operation;
    // A claim is paid once: a second try after the one that landed is refused.
    bool once;
  };

  FailedSaveTest() : game(TablesWithTheGiftBox()) { game.seams.totalOutputSpeed = BigNumber(10.0); }

  void Launch() {
    game.Restart();
    auto& man = game.runtime().activeScene().CreateObject("RovRewardOfflineMan").AddComponent<RovRewardOfflineMan>();
    game.data().SetOffline(man);
    game.Start();
  }
  PlayerData& player() { return game.player(); }
  PlayerPurchases purchases() { return PlayerPurchases(game.data().profileContext(), game.player()); }
  PlayerUpgradeStanardData& upgrade(UpgradeType type) {
    for (const auto& up : player().upgradeStanardDataList) {
      if (up->dbData->upgradetype == type) return *up;
    }
    throw std::logic_error("no upgrade of that type");
  }
  PlayerSlotInfoData& slot(int index) { return *player().GetPlayerSlotInfoData(index); }
  const DailyRewardDBData& day(int id) { return game.data().tables().dailyRewardDB.dataList[id - 1]; }
  AchievementPlayerData& achievement(AchType type) {
    return *game.achievements().playerAchDataList[static_cast<std::size_t>(type)];
  }

  // What the profile holds of everything the operations move. Of the bonus timers only whether they
  // run: the start's first tick counts them down a second.
  std::string Profile() {
    const PlayerData& p = player();
    std::ostringstream out;
    out << "gold " << p.goldCount.ToStoredText() << " diamonds " << p.diamondCount.ToStoredText() << " earned "
        << p.statistics.goldEarnedTotal.ToStoredText() << " level " << static_cast<int>(p.curEquipmentType) << "#"
        << p.curMaxEquipmentId << " day " << p.dailyRewardGetId << "@" << p.lastGetDailyRewardTime << " boxes "
        << p.todayBoxCount << " stones " << p.curPrestigeCount << "+" << p.canGetPrestigeCount << " rebirths "
        << p.statistics.rebirths << " bonus " << p.isBonusX2 << "/" << static_cast<int>(p.curBonusType) << " merge "
        << p.clickMerge << " offline " << p.statistics.offlineSecondsPaid << " due "
        << RovRewardOfflineMan::Instance().CheckCollectReward().ok();
    out << "\nrunes";
    for (const auto& runes : p.runesDataList) out << " " << runes->count;
    out << "\nsockets";
    for (const auto& s : p.slotInfoDataList)
      out << " " << s->runesSlotCount << ":" << s->runes1Id << s->runes2Id << s->runes3Id;
    out << "\nupgrades";
    for (const auto& up : p.upgradeStanardDataList) out << " " << up->level;
    out << "\ntargets";
    for (const auto& [id, got] : p.boxCountRewardDic) out << " " << got;
    out << "\nachievements";
    for (const auto& a : game.achievements().playerAchDataList)
      out << " " << a->achCurLevel << "/" << a->achGetRewardLevel;
    return out.str();
  }

  void ExpectNothingKeptThenOnce(const Case& c) {
    SCOPED_TRACE(c.name);
    game.store().DeleteAll();
    Launch();
    c.setup(*this);
    game.game().SaveGame();
    const std::string before = Profile();
    const std::vector<SettingsStore::Entry> stored = game.store().Dump();
    const std::vector<std::string> tips = game.seams.flyTips;
    const std::vector<int> opened = game.seams.openedBoxes;
    const std::vector<std::string> calls = game.seams.calls;

    game.store().InjectWriteFault(kFullDisk);
    const PurchaseResult failed = c.operation(*this);
    game.store().InjectWriteFault(std::nullopt);
    EXPECT_EQ(failed.status, PurchaseStatus::NotSaved);
    EXPECT_EQ(failed.messageKey, PurchaseResult::kNotSavedKey);
    EXPECT_EQ(Profile(), before) << "the profile took a change its store refused";
    EXPECT_EQ(game.store().Dump(), stored);
    EXPECT_EQ(game.seams.flyTips, tips) << "nothing was paid, so nothing may be announced";
    EXPECT_EQ(game.seams.openedBoxes, opened);
    EXPECT_EQ(game.seams.calls, calls);

    // The failed try used nothing up: the operation lands once the disk has room again.
    ASSERT_EQ(c.operation(*this).status, PurchaseStatus::Done);
    const std::string after = Profile();
    EXPECT_NE(after, before);
    if (c.once) {
      EXPECT_NE(c.operation(*this).status, PurchaseStatus::Done) << "paid twice";
    }
    const std::string settled = Profile();
    Launch();  // killed: what the store kept is what the profile had
    EXPECT_EQ(Profile(), settled);
  }

  GameHarness game;
};

TEST_F(FailedSaveTest, PurchasesSpendNothingWhenTheirSaveFails) {
  const Case cases[] = {
      {"an upgrade", [](FailedSaveTest& t) { t.player().AddGold(BigNumber(1000.0), false); },
       [](FailedSaveTest& t) { return t.purchases().BuyUpgrade(t.upgrade(UpgradeType::Diamond)); }, false},
      {"the next level",
       [](FailedSaveTest& t) {
         t.player().AddGold(BigNumber(1.0e4), false);
         t.player().UpdateMaxEquipmentId(5, false);
       },
       [](FailedSaveTest& t) { return t.purchases().BuyNextLevel(EquipmentType::Shield); }, true},
      {"a rune socket", [](FailedSaveTest& t) { t.player().AddDiamond(1000, false); },
       [](FailedSaveTest& t) { return t.purchases().OpenRunesSlot(t.slot(0)); }, false},
      {"a lucky box", [](FailedSaveTest& t) { t.player().AddDiamond(1000, false); },
       [](FailedSaveTest& t) { return t.purchases().BuyBox(1); }, false},
  };
  for (const Case& c : cases) ExpectNothingKeptThenOnce(c);
}

TEST_F(FailedSaveTest, RuneMovesMoveNothingWhenTheirSaveFails) {
  const Case cases[] = {
      {"socketing", [](FailedSaveTest& t) { t.player().AddRunes(6, 1); },
       [](FailedSaveTest& t) { return t.purchases().SocketRune(t.slot(2), 0, 6); }, true},
      {"socketing over another rune",
       [](FailedSaveTest& t) {
         t.player().AddRunes(6, 1);
         t.player().AddRunes(1, 1);
         ASSERT_TRUE(t.purchases().SocketRune(t.slot(2), 0, 6).ok());
       },
       [](FailedSaveTest& t) { return t.purchases().SocketRune(t.slot(2), 0, 1); }, true},
      {"unsocketing",
       [](FailedSaveTest& t) {
         t.player().AddRunes(6, 1);
         ASSERT_TRUE(t.purchases().SocketRune(t.slot(2), 0, 6).ok());
       },
       [](FailedSaveTest& t) { return t.purchases().UnsocketRune(t.slot(2), 0); }, true},
      {"one kind's upgrade", [](FailedSaveTest& t) { t.player().AddRunes(1, 3); },
       [](FailedSaveTest& t) { return t.purchases().UpgradeRunes(*t.player().GetPlayerRunesData(1)); }, true},
      {"every kind's upgrade", [](FailedSaveTest& t) { t.player().AddRunes(1, 9); },
       [](FailedSaveTest& t) { return t.purchases().UpgradeAllRunes(); }, true},
  };
  for (const Case& c : cases) ExpectNothingKeptThenOnce(c);
}

TEST_F(FailedSaveTest, ClaimsPayNothingWhenTheirSaveFailsAndOnceWhenItLands) {
  const Case cases[] = {
      {"the daily diamonds", [](FailedSaveTest&) {},
       [](FailedSaveTest& t) { return t.player().GetDailyReward(t.day(1)); }, true},
      {"the daily gold",
       [](FailedSaveTest& t) {
         t.game.store().SetInt(PlayerKeys::kDailyRewardId, 1);
         t.game.clock().Advance(-24LL * 3600);
         t.game.store().SetString(PlayerKeys::kDailyRewardTime, Util::GetTodayTimeStr(t.game.clock()));
         t.game.clock().Advance(24LL * 3600);
         t.Launch();
       },
       [](FailedSaveTest& t) { return t.player().GetDailyReward(t.day(2)); }, true},
      {"the daily box",
       [](FailedSaveTest& t) {
         t.game.store().SetInt(PlayerKeys::kDailyRewardId, 2);
         t.Launch();
       },
       [](FailedSaveTest& t) { return t.player().GetDailyReward(t.day(3)); }, true},
      {"a box target", [](FailedSaveTest& t) { t.player().AddTodayBoxCount(5); },
       [](FailedSaveTest& t) { return t.purchases().ClaimBoxCountReward(1); }, true},
      {"an achievement", [](FailedSaveTest& t) { t.game.achievements().AddAchValue(10, AchType::MergeItems); },
       [](FailedSaveTest& t) { return t.purchases().ClaimAchievement(t.achievement(AchType::MergeItems)); }, true},
      {"the offline earnings",
       [](FailedSaveTest& t) {
         const long long now = t.game.clock().Now().SecondsSinceEpoch();
         t.game.store().SetString(RovRewardOfflineMan::kRewardOfflineBegin, std::to_string(now - 3600));
         t.Launch();
       },
       [](FailedSaveTest&) { return RovRewardOfflineMan::Instance().CollectReward(true); }, true},
  };
  for (const Case& c : cases) ExpectNothingKeptThenOnce(c);
}

TEST_F(FailedSaveTest, ARebirthKeepsTheRunWhenItsSaveFails) {
  const Case rebirth{"a rebirth",
                     [](FailedSaveTest& t) {
                       t.player().AddGold(BigNumber(500.0), false);
                       t.player().AddCanGetPrestigeStoneCount(PlayerData::kPrestigeMinStones);
                       t.player().UpdateMaxEquipmentId(3, false);
                     },
                     [](FailedSaveTest& t) { return t.player().Prestige(true); }, true};
  ExpectNothingKeptThenOnce(rebirth);
}

TEST_F(FailedSaveTest, AdvertisementAndGiftCodeRewardsPayNothingWhenTheirSaveFails) {
  const Case cases[] = {
      {"the diamonds of an ad", [](FailedSaveTest&) {},
       [](FailedSaveTest& t) { return t.purchases().EarnDiamond(PlayerPurchases::kAdDiamondReward); }, false},
      {"the x2 bonus of an ad", [](FailedSaveTest&) {},
       [](FailedSaveTest& t) { return t.purchases().EarnBonus(BonusType::BonusX2); }, false},
      {"the current bonus of an ad", [](FailedSaveTest&) {},
       [](FailedSaveTest& t) { return t.purchases().EarnBonus(BonusType::AutoMerge); }, false},
      {"the merge button of an ad", [](FailedSaveTest&) {},
       [](FailedSaveTest& t) { return t.player().OpenClickMerge(); }, false},
      {"a gift code", [](FailedSaveTest&) {},
       [](FailedSaveTest& t) {
         GCResponseData answer;
         answer.success = true;
         answer.content_obj = {
             {GCResponseContent::kGold, 100}, {GCResponseContent::kDiamonds, 50}, {GCResponseContent::kLegendBox, 1}};
         return t.purchases().RedeemGiftCode(answer);
       },
       false},
  };
  for (const Case& c : cases) ExpectNothingKeptThenOnce(c);
}

}  // namespace
}  // namespace rovane
