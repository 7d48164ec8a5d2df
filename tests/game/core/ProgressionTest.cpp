#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/core/BoxCountTarget.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/PlayerPurchases.h"
#include "game/support/GameHarness.h"
#include "game/support/TestTables.h"

namespace rovane {
namespace {

// A harness over the small test tables (upgrade costs 100 x 2^(level-1), runes at 3 per upgrade,
// Weapon level up to id 5, Shield level at 10K) with the purchases of its profile.
class ProgressionTest : public ::testing::Test {
 protected:
  // A case begins on a new profile: Weapon level, 50 gold, 10 diamonds, upgrades at level 1. The
  // sums in the tests start from these amounts.
  ProgressionTest() : game(MakeTestTables()) { game.Start(); }

  // Asks the harness at each call, so a use after Kill() reads the profile that the restart
  // loaded. For the same reason the tests fetch records again after a restart.
  PlayerData& player() { return game.player(); }
  PlayerPurchases purchases() { return PlayerPurchases(game.data().profileContext(), game.player()); }
  // Searches the upgrades of the current level only: once the player has moved on to Shield, the
  // Weapon upgrades are not in this list. A missing type throws, so callers need no null check.
  PlayerUpgradeStanardData& upgrade(UpgradeType type) {
    for (const auto& up : player().upgradeStanardDataList) {
      if (up->dbData->upgradetype == type) return *up;
    }
    throw std::logic_error("no upgrade of that type");
  }
  // Ends the run the way a killed process does: no save on the way out.
  void Kill() { game.RestartAndStart(); }
  int RuneCount(int id) { return player().GetPlayerRunesData(id)->count; }
  // Compares the whole recorded text, so a call must be given exactly as the seam writes it.
  bool BoardCalled(const std::string& call) const {
    return std::find(game.seams.calls.begin(), game.seams.calls.end(), call) != game.seams.calls.end();
  }

  GameHarness game;
};

// One level put straight into the store, with what the next start should make of it.
struct StoredUpgradeCase {
  UpgradeType type;
  int level;
  float effect;      // after rounding for the type
  const char* cost;  // 100 x 2^(level-1)
};

TEST_F(ProgressionTest, StoredUpgradeLevelsGiveCostAndRoundedEffectAtLoad) {
  const StoredUpgradeCase cases[] = {
      {UpgradeType::EquipmentLevel, 1, 1.0f, "100.00"},   {UpgradeType::EquipmentLevel, 3, 1.67f, "400.00"},
      {UpgradeType::NewEquipmentTIme, 4, 4.8f, "800.00"}, {UpgradeType::Diamond, 3, 0.02f, "400.00"},
      {UpgradeType::Double, 2, 0.03f, "200.00"},          {UpgradeType::NBEquipment, 10, 0.12f, "51.2K"},
  };
  for (const StoredUpgradeCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)) + " level " + std::to_string(c.level));
    // The Weapon rows of the test tables are numbered from 1 in the order of the enum, so the type
    // gives the row id that the key needs.
    const int id = static_cast<int>(c.type) + 1;
    // Levels from earlier rounds stay in the store. EquipmentLevel is written as 1 and then as 3,
    // so the profile checks after the loop see level 3.
    game.store().SetInt(PlayerKeys::UpgradeLevel(id, EquipmentType::Weapon), c.level);
    Kill();
    const PlayerUpgradeStanardData& up = upgrade(c.type);
    EXPECT_EQ(up.level, c.level);
    EXPECT_FLOAT_EQ(up.effectValue, c.effect);
    EXPECT_EQ(up.upgradeCost.ToText(), c.cost);
    EXPECT_EQ(up.isMaxLevel, c.level >= up.dbData->maxlevel);
  }
  // Applied to the profile: forged id the ceiling of 1.67, the interval, the chances in percent.
  EXPECT_EQ(player().curEquipmentId, 2);
  EXPECT_FLOAT_EQ(player().spawnTime, 4.8f);
  EXPECT_FLOAT_EQ(player().mergeAddDiamondChance, 2.0f);
  EXPECT_FLOAT_EQ(player().doubleForgeChance, 3.0f);
  EXPECT_FLOAT_EQ(player().nbForgeChance, 12.0f);
}

TEST_F(ProgressionTest, EachPurchasePaysTheCostRaisesTheCeilingOfTheLevelAndStopsAtTheMaximum) {
  player().AddGold(BigNumber(1.0e6), false);
  PlayerUpgradeStanardData& forge = upgrade(UpgradeType::EquipmentLevel);
  // 1 + 0.335 per level, rounded to two decimals after each step: 1.34, 1.68, 2.02 (id 3), ..., 4.06 (id 5).
  const int expectedIds[] = {2, 2, 3, 3, 3, 4, 4, 4, 5};
  BigNumber gold = player().goldCount;
  for (const int expectedId : expectedIds) {
    const BigNumber cost = forge.upgradeCost;
    ASSERT_EQ(purchases().BuyUpgrade(forge), PurchaseStatus::Done);
    gold = gold - cost;
    EXPECT_EQ(player().goldCount.ToText(), gold.ToText());
    EXPECT_EQ(forge.upgradeCost.ToText(), (cost * 2.0).ToText());
    EXPECT_EQ(player().curEquipmentId, expectedId);
    EXPECT_EQ(player().curEquipmentId, static_cast<int>(std::ceil(forge.effectValue)));
  }
  EXPECT_EQ(forge.level, 10);
  EXPECT_TRUE(forge.isMaxLevel);
  const BigNumber costAtMax = forge.upgradeCost;
  EXPECT_EQ(purchases().BuyUpgrade(forge), PurchaseStatus::MaxLevel);
  EXPECT_EQ(forge.level, 10);
  EXPECT_EQ(player().goldCount.ToText(), gold.ToText());
  EXPECT_EQ(forge.upgradeCost.ToText(), costAtMax.ToText());
}

TEST_F(ProgressionTest, AnUpgradeThePlayerCannotPayChangesNothing) {
  PlayerUpgradeStanardData& speed = upgrade(UpgradeType::NewEquipmentTIme);
  EXPECT_EQ(purchases().BuyUpgrade(speed), PurchaseStatus::NoGold);  // 50 gold, price 100
  EXPECT_EQ(speed.level, 1);
  EXPECT_EQ(player().goldCount.ToText(), "50.00");
  EXPECT_FALSE(game.store().HasKey(PlayerKeys::UpgradeLevel(2, EquipmentType::Weapon)));
}

TEST_F(ProgressionTest, AKillRightAfterAPurchaseKeepsBothTheLevelAndThePayment) {
  player().AddGold(BigNumber(150.0), false);
  game.game().SaveGame();
  ASSERT_EQ(purchases().BuyUpgrade(upgrade(UpgradeType::Diamond)), PurchaseStatus::Done);
  Kill();
  EXPECT_EQ(upgrade(UpgradeType::Diamond).level, 2);
  EXPECT_EQ(player().goldCount.ToText(), "100.00");
}

TEST_F(ProgressionTest, LevelStatesFollowTheCurrentLevel) {
  PlayerPurchases buy = purchases();
  const auto& levels = game.data().tables().levelDB.dataList;
  EXPECT_EQ(buy.GetLevelState(levels[0]), LevelState::Cur);
  EXPECT_EQ(buy.GetLevelState(levels[1]), LevelState::NextLevel);
  EXPECT_EQ(buy.GetLevelState(LevelDBData{3, EquipmentType::Helmet, "1M", 9}), LevelState::Lock);
  player().curMaxEquipmentId = 5;
  player().AddGold(BigNumber(1.0e4), false);
  ASSERT_EQ(buy.BuyNextLevel(EquipmentType::Shield), PurchaseStatus::Done);
  EXPECT_EQ(buy.GetLevelState(levels[0]), LevelState::Finish);
  EXPECT_EQ(buy.GetLevelState(levels[1]), LevelState::Cur);
}

TEST_F(ProgressionTest, TheNextLevelIsRefusedUntilTheHighestPieceAndThePriceAreThere) {
  player().AddGold(BigNumber(1.0e6), false);
  EXPECT_EQ(purchases().BuyNextLevel(EquipmentType::Shield), PurchaseStatus::LevelNotFinished);
  player().curMaxEquipmentId = 5;
  player().goldCount = BigNumber(9999.0);
  EXPECT_EQ(purchases().BuyNextLevel(EquipmentType::Shield), PurchaseStatus::NoGold);
  EXPECT_EQ(purchases().BuyNextLevel(EquipmentType::Weapon), PurchaseStatus::NotNextLevel);
  EXPECT_EQ(purchases().BuyNextLevel(EquipmentType::Amulet), PurchaseStatus::UnknownItem);
  EXPECT_EQ(player().curEquipmentType, EquipmentType::Weapon);
  EXPECT_EQ(player().goldCount.ToText(), "9.99K");
  EXPECT_FALSE(BoardCalled("board NextLevel"));
}

TEST_F(ProgressionTest, TheAdvanceSetsGoldToFiftyClearsTheBoardAndStoresItAtOnce) {
  player().slotListInfoDic = {{0, 5}, {3, 4}};
  game.game().SaveGame();
  player().curMaxEquipmentId = 5;
  player().goldCount = BigNumber(10000.0);  // exactly the price
  ASSERT_EQ(purchases().BuyNextLevel(EquipmentType::Shield), PurchaseStatus::Done);
  EXPECT_EQ(player().goldCount.ToText(), "50.00");
  EXPECT_EQ(player().curEquipmentType, EquipmentType::Shield);
  EXPECT_EQ(player().curLevelDBdata->id, 2);
  EXPECT_EQ(player().curMaxEquipmentId, 1);
  ASSERT_EQ(player().upgradeStanardDataList.size(), 1u);  // the Shield upgrades
  EXPECT_EQ(player().upgradeStanardDataList[0]->dbData->equipmenttype, EquipmentType::Shield);
  EXPECT_EQ(player().curEquipmentDB->equipmenttype, EquipmentType::Shield);
  EXPECT_TRUE(BoardCalled("board NextLevel"));

  Kill();  // the old pieces must not come back
  EXPECT_EQ(player().curEquipmentType, EquipmentType::Shield);
  EXPECT_EQ(player().goldCount.ToText(), "50.00");
  for (const auto& [slot, id] : player().slotListInfoDic) EXPECT_EQ(id, 0) << "slot " << slot;
}

TEST_F(ProgressionTest, ANewHighestPieceEarnsAStoneThatSurvivesAKill) {
  player().UpdateMaxEquipmentId(2, true);
  player().UpdateMaxEquipmentId(3, true);
  player().UpdateMaxEquipmentId(3, true);   // not new
  player().UpdateMaxEquipmentId(4, false);  // reached by an upgrade: no panel, no stone
  EXPECT_EQ(player().canGetPrestigeCount, 2);
  EXPECT_EQ(game.seams.newEquipment, (std::vector<int>{2, 3}));
  // No save comes before this restart, so UpdateMaxEquipmentId must store the stones and the
  // highest id itself, including id 4, which earned no stone.
  Kill();
  EXPECT_EQ(player().canGetPrestigeCount, 2);
  EXPECT_EQ(player().curMaxEquipmentId, 4);
}

TEST_F(ProgressionTest, AfterARebirthEveryNewHighestEarnsItsStoneButOnlyAPieceNeverReachedIsAnnounced) {
  player().UpdateMaxEquipmentId(2, true);
  player().UpdateMaxEquipmentId(3, true);
  player().AddCanGetPrestigeStoneCount(PlayerData::kPrestigeMinStones - 2);
  ASSERT_TRUE(player().Prestige(false).ok());
  game.seams.newEquipment.clear();
  player().UpdateMaxEquipmentId(2, true);
  player().UpdateMaxEquipmentId(3, true);
  player().UpdateMaxEquipmentId(4, true);
  EXPECT_EQ(player().canGetPrestigeCount, 3);
  EXPECT_EQ(game.seams.newEquipment, (std::vector<int>{4}));
  EXPECT_EQ(player().handBookMaxEquipmentId, 4);
}

TEST_F(ProgressionTest, RebirthNeedsFiveStonesAndPaysThemOnceOrTwiceAfterAnAd) {
  struct Case {
    int waiting;
    bool ad;
    bool reborn;
    int owned;
  };
  const Case cases[] = {{4, false, false, 0}, {4, true, false, 0}, {5, false, true, 5}, {5, true, true, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.waiting) + (c.ad ? " with ad" : " plain"));
    game.store().DeleteAll();
    Kill();
    player().AddCanGetPrestigeStoneCount(c.waiting);
    EXPECT_EQ(player().Prestige(c.ad).ok(), c.reborn);
    EXPECT_EQ(player().curPrestigeCount, c.owned);
    EXPECT_EQ(player().canGetPrestigeCount, c.reborn ? 0 : c.waiting);
    EXPECT_FLOAT_EQ(player().prestigeProfit, 0.01f * static_cast<float>(c.owned));
    EXPECT_EQ(BoardCalled("board Prestige"), c.reborn);
  }
}

TEST_F(ProgressionTest, RebirthResetsTheRunAndKeepsDiamondsRunesSocketsAndTheHandbook) {
  player().AddGold(BigNumber(1.0e6), false);
  ASSERT_EQ(purchases().BuyUpgrade(upgrade(UpgradeType::Double)), PurchaseStatus::Done);
  player().curMaxEquipmentId = 5;
  ASSERT_EQ(purchases().BuyNextLevel(EquipmentType::Shield), PurchaseStatus::Done);
  player().AddGold(BigNumber(1000.0), false);
  ASSERT_EQ(purchases().BuyUpgrade(*player().upgradeStanardDataList[0]), PurchaseStatus::Done);
  player().AddDiamond(90, false);
  player().AddRunes(3, 2);
  ASSERT_EQ(purchases().OpenRunesSlot(*player().GetPlayerSlotInfoData(7)), PurchaseStatus::Done);
  player().slotListInfoDic = {{2, 3}};
  player().AddCanGetPrestigeStoneCount(6);
  game.game().SaveGame();

  ASSERT_TRUE(player().Prestige(false).ok());
  Kill();  // everything of the rebirth is already stored
  PlayerData& p = player();
  EXPECT_EQ(p.goldCount.ToText(), "50.00");
  EXPECT_EQ(p.curPrestigeCount, 6);
  EXPECT_EQ(p.canGetPrestigeCount, 0);
  EXPECT_EQ(p.curEquipmentType, EquipmentType::Weapon);
  EXPECT_EQ(p.curLevelDBdata->id, 1);
  EXPECT_EQ(p.curMaxEquipmentId, 1);
  for (const auto& up : p.upgradeStanardDataList) EXPECT_EQ(up->level, 1);
  for (const auto& row : game.data().tables().upgradeStanardDB.dataList)
    EXPECT_FALSE(game.store().HasKey(PlayerKeys::UpgradeLevel(row.id, row.equipmenttype)));
  for (const auto& [slot, id] : p.slotListInfoDic) EXPECT_EQ(id, 0) << "slot " << slot;
  // Kept: diamonds (100 - 25 for the socket), runes, sockets and the handbook's highest type.
  EXPECT_EQ(p.diamondCount.ToText(), "75.00");
  EXPECT_EQ(RuneCount(3), 2);
  EXPECT_EQ(p.GetPlayerSlotInfoData(7)->runesSlotCount, 2);
  EXPECT_EQ(p.handBookMaxEquipmentType, EquipmentType::Shield);
}

TEST_F(ProgressionTest, SocketsOpenForTwentyFiveThenFiftyDiamondsAndNeverBeyondThree) {
  PlayerSlotInfoData& slot = *player().GetPlayerSlotInfoData(0);
  EXPECT_EQ(purchases().OpenRunesSlot(slot), PurchaseStatus::NoDiamond);  // 10 diamonds
  EXPECT_EQ(slot.runesSlotCount, 1);
  player().AddDiamond(65, false);
  ASSERT_EQ(purchases().OpenRunesSlot(slot), PurchaseStatus::Done);
  EXPECT_EQ(player().diamondCount.ToText(), "50.00");
  EXPECT_EQ(slot.upgradeCost, 50);
  ASSERT_EQ(purchases().OpenRunesSlot(slot), PurchaseStatus::Done);
  EXPECT_EQ(player().diamondCount.ToText(), "0.00");
  EXPECT_EQ(slot.runesSlotCount, 3);
  player().AddDiamond(100, false);
  EXPECT_EQ(purchases().OpenRunesSlot(slot), PurchaseStatus::MaxLevel);
  EXPECT_EQ(player().diamondCount.ToText(), "100.00");
  Kill();
  EXPECT_EQ(player().GetPlayerSlotInfoData(0)->runesSlotCount, 3);
  EXPECT_EQ(player().diamondCount.ToText(), "0.00");  // the 100 were never saved; the two prices were
}

TEST_F(ProgressionTest, SocketingIntoAnOccupiedSocketReturnsTheOldRune) {
  PlayerSlotInfoData& slot = *player().GetPlayerSlotInfoData(5);
  player().AddRunes(1, 2);
  player().AddRunes(11, 1);
  ASSERT_EQ(purchases().SocketRune(slot, 0, 1), PurchaseStatus::Done);
  EXPECT_EQ(RuneCount(1), 1);
  ASSERT_EQ(purchases().SocketRune(slot, 0, 11), PurchaseStatus::Done);
  EXPECT_EQ(RuneCount(11), 0);  // -1 for the new kind
  EXPECT_EQ(RuneCount(1), 2);   // +1 for the old kind
  EXPECT_EQ(slot.runes1Id, 11);
  // The same kind again, with none left: refused, nothing moves.
  EXPECT_EQ(purchases().SocketRune(slot, 0, 11), PurchaseStatus::NoRunes);
  EXPECT_EQ(slot.runes1Id, 11);
  // The same kind with one more owned: the count stays as it is.
  player().AddRunes(11, 1);
  ASSERT_EQ(purchases().SocketRune(slot, 0, 11), PurchaseStatus::Done);
  EXPECT_EQ(RuneCount(11), 1);
  EXPECT_EQ(purchases().SocketRune(slot, 1, 1), PurchaseStatus::NoSocket);  // only one socket open
  Kill();
  EXPECT_EQ(player().GetPlayerSlotInfoData(5)->runes1Id, 11);
  EXPECT_EQ(RuneCount(11), 1);
  EXPECT_EQ(RuneCount(1), 2);
}

TEST_F(ProgressionTest, RemovingAReadsTheSocketFromTheRecordAndAnEmptySocketReturnsNothing) {
  PlayerSlotInfoData& slot = *player().GetPlayerSlotInfoData(2);
  player().AddRunes(6, 1);
  ASSERT_EQ(purchases().SocketRune(slot, 0, 6), PurchaseStatus::Done);
  EXPECT_EQ(purchases().UnsocketRune(slot, 0), PurchaseStatus::Done);
  EXPECT_EQ(RuneCount(6), 1);
  EXPECT_EQ(purchases().UnsocketRune(slot, 0), PurchaseStatus::NoRunes);  // a stale panel asking twice gains nothing
  EXPECT_EQ(RuneCount(6), 1);
  EXPECT_EQ(slot.runes1Id, 0);
}

TEST_F(ProgressionTest, UpgradingAllRunesChainsNineCommonIntoOneRare) {
  player().AddRunes(1, 9);
  player().AddRunes(14, 7);
  ASSERT_EQ(purchases().UpgradeAllRunes(), PurchaseStatus::Done);
  EXPECT_EQ(RuneCount(1), 0);
  EXPECT_EQ(RuneCount(2), 0);
  EXPECT_EQ(RuneCount(3), 1);
  EXPECT_EQ(RuneCount(14), 1);
  EXPECT_EQ(RuneCount(15), 2);  // Legendary: never upgraded further
  Kill();
  EXPECT_EQ(RuneCount(3), 1);
  EXPECT_EQ(RuneCount(15), 2);
}

TEST_F(ProgressionTest, OneRuneKindUpgradesOnlyWithEnoughAndNeverPastLegendary) {
  player().AddRunes(7, 2);
  player().AddRunes(10, 9);
  EXPECT_EQ(purchases().UpgradeRunes(*player().GetPlayerRunesData(7)), PurchaseStatus::NoRunes);
  EXPECT_EQ(purchases().UpgradeRunes(*player().GetPlayerRunesData(10)), PurchaseStatus::MaxLevel);
  player().AddRunes(7, 5);
  EXPECT_EQ(purchases().UpgradeRunes(*player().GetPlayerRunesData(7)), PurchaseStatus::Done);
  EXPECT_EQ(RuneCount(7), 1);
  EXPECT_EQ(RuneCount(8), 2);
}

TEST_F(ProgressionTest, ABoxIsPaidWithDiamondsAndCreditsAllSixRunesAtOnce) {
  player().AddDiamond(5, false);  // 15: one box at 10
  ASSERT_EQ(purchases().BuyBox(1), PurchaseStatus::Done);
  EXPECT_EQ(player().diamondCount.ToText(), "5.00");
  ASSERT_EQ(game.seams.drawnRunes.size(), 1u);
  const std::vector<int>& drawn = game.seams.drawnRunes[0];
  ASSERT_EQ(drawn.size(), 6u);
  int credited = 0;
  for (const auto& runes : player().runesDataList) credited += runes->count;
  EXPECT_EQ(credited, 6);
  EXPECT_EQ(RuneCount(1) + RuneCount(2), 6);  // the test box draws only 1 and, once at most, 2
  EXPECT_EQ(RuneCount(1), static_cast<int>(std::count(drawn.begin(), drawn.end(), 1)));
  EXPECT_EQ(player().todayBoxCount, 1);

  EXPECT_EQ(purchases().BuyBox(1), PurchaseStatus::NoDiamond);
  EXPECT_EQ(player().diamondCount.ToText(), "5.00");
  EXPECT_EQ(game.seams.openedBoxes.size(), 1u);
  EXPECT_EQ(purchases().BuyBox(9), PurchaseStatus::UnknownItem);

  Kill();
  EXPECT_EQ(player().diamondCount.ToText(), "5.00");
  EXPECT_EQ(RuneCount(1) + RuneCount(2), 6);
  EXPECT_EQ(player().todayBoxCount, 1);
}

TEST_F(ProgressionTest, DailyBoxTargetsPayOnceWhenReachedAndResetOnANewDay) {
  player().AddTodayBoxCount(4);
  EXPECT_EQ(purchases().ClaimBoxCountReward(1), PurchaseStatus::TargetNotReached);
  player().AddTodayBoxCount(1);
  ASSERT_EQ(purchases().ClaimBoxCountReward(1), PurchaseStatus::Done);
  EXPECT_EQ(player().diamondCount.ToText(), "60.00");
  EXPECT_EQ(purchases().ClaimBoxCountReward(1), PurchaseStatus::AlreadyClaimed);
  EXPECT_EQ(purchases().ClaimBoxCountReward(2), PurchaseStatus::TargetNotReached);
  EXPECT_EQ(purchases().ClaimBoxCountReward(4), PurchaseStatus::UnknownItem);
  player().AddTodayBoxCount(10);
  ASSERT_EQ(purchases().ClaimBoxCountReward(2), PurchaseStatus::Done);
  ASSERT_EQ(purchases().ClaimBoxCountReward(3), PurchaseStatus::Done);
  EXPECT_EQ(player().diamondCount.ToText(), "360.00");
  EXPECT_EQ(player().diamondCount.ToText(),
            BigNumber(10.0 + std::accumulate(kBoxCountTargets.begin(), kBoxCountTargets.end(), 0,
                                             [](int sum, const BoxCountTarget& t) { return sum + t.rewardCount; }))
                .ToText());
  Kill();  // the claims and their diamonds were stored together
  EXPECT_EQ(player().diamondCount.ToText(), "360.00");
  EXPECT_TRUE(player().IsBoxCountRewardGet(3));
  EXPECT_EQ(purchases().ClaimBoxCountReward(3), PurchaseStatus::AlreadyClaimed);

  game.clock().Advance(24LL * 3600);
  Kill();
  EXPECT_EQ(player().todayBoxCount, 0);
  for (const BoxCountTarget& target : kBoxCountTargets) EXPECT_FALSE(player().IsBoxCountRewardGet(target.id));
  EXPECT_EQ(purchases().ClaimBoxCountReward(1), PurchaseStatus::TargetNotReached);
}

TEST_F(ProgressionTest, DailyBoxTargetsOpenAgainOnlyWhenTheDateMovesForward) {
  constexpr long long kDay = 24LL * 3600;
  player().AddTodayBoxCount(kBoxCountTargets[2].targetCount);
  for (const BoxCountTarget& target : kBoxCountTargets)
    ASSERT_EQ(purchases().ClaimBoxCountReward(target.id), PurchaseStatus::Done);
  const std::string paid = player().diamondCount.ToText();
  // Back a day and forward again, twice over: the claimed day is kept, nothing opens again.
  const long long moves[] = {-kDay, kDay, -3 * kDay, 3 * kDay};
  for (const long long move : moves) {
    SCOPED_TRACE("clock moved by " + std::to_string(move / kDay) + " days");
    game.clock().Advance(move);
    Kill();
    EXPECT_EQ(player().todayBoxCount, kBoxCountTargets[2].targetCount);
    for (const BoxCountTarget& target : kBoxCountTargets)
      EXPECT_EQ(purchases().ClaimBoxCountReward(target.id), PurchaseStatus::AlreadyClaimed);
    EXPECT_EQ(player().diamondCount.ToText(), paid);
  }
  game.clock().Advance(kDay);
  Kill();
  EXPECT_EQ(player().todayBoxCount, 0);
  EXPECT_EQ(purchases().ClaimBoxCountReward(1), PurchaseStatus::TargetNotReached);
}

TEST_F(ProgressionTest, TheAdvertisementsDiamondsAreStoredAtOnce) {
  ASSERT_EQ(purchases().EarnDiamond(PlayerPurchases::kAdDiamondReward), PurchaseStatus::Done);
  EXPECT_EQ(game.seams.flyTips.back(), "钻石+100");
  Kill();
  EXPECT_EQ(player().diamondCount.ToText(), "110.00");
}

}  // namespace
}  // namespace rovane
