#include "game/core/PlayerData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/core/PlayerKeys.h"
#include "game/support/GameHarness.h"
#include "game/support/TestTables.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

// This harness is built without the small test tables, so the upgrade checks compare with the
// loaded rows instead of fixed numbers.
TEST(PlayerDataTest, FirstStartOnAnEmptyStoreGivesTheStartingProfile) {
  GameHarness game;
  game.Start();
  PlayerData& p = game.player();
  EXPECT_EQ(p.goldCount.ToText(), "50.00");
  EXPECT_EQ(p.diamondCount.ToText(), "10.00");
  EXPECT_EQ(p.curEquipmentType, EquipmentType::Weapon);
  EXPECT_EQ(p.curMaxEquipmentId, 1);
  EXPECT_EQ(p.handBookMaxEquipmentType, EquipmentType::Weapon);
  EXPECT_EQ(p.handBookMaxEquipmentId, 1);
  ASSERT_NE(p.curLevelDBdata, nullptr);
  EXPECT_EQ(p.curLevelDBdata->equipmenttype, EquipmentType::Weapon);

  // The forged id and the forge interval come from the first level of the Weapon upgrades.
  ASSERT_EQ(p.upgradeStanardDataList.size(), 5u);
  // At level 1 the effect is still the base value. The forged id is that value rounded up, so a
  // fractional base gives the next whole id.
  for (const auto& upgrade : p.upgradeStanardDataList) {
    EXPECT_EQ(upgrade->level, 1);
    if (upgrade->dbData->upgradetype == UpgradeType::EquipmentLevel) {
      EXPECT_EQ(p.curEquipmentId, static_cast<int>(std::ceil(upgrade->dbData->baseeffectvalue)));
    }
    if (upgrade->dbData->upgradetype == UpgradeType::NewEquipmentTIme) {
      EXPECT_FLOAT_EQ(p.spawnTime, upgrade->effectValue);
    }
  }
  ASSERT_NE(p.curEquipmentDB, nullptr);
  EXPECT_EQ(p.curEquipmentDB->id, p.curEquipmentId);

  ASSERT_EQ(p.slotInfoDataList.size(), 24u);
  for (int i = 0; i < 24; ++i) {
    const PlayerSlotInfoData& slot = *p.GetPlayerSlotInfoData(i);
    EXPECT_EQ(slot.slotIndex, i);
    EXPECT_EQ(slot.runesSlotCount, 1);
    EXPECT_EQ(slot.upgradeCost, 25);
    EXPECT_EQ(slot.runes1Id + slot.runes2Id + slot.runes3Id, 0);
  }
  // Valid slot indexes run from 0 to 23; the first one past the end gives null instead of a slot.
  EXPECT_EQ(p.GetPlayerSlotInfoData(24), nullptr);
  EXPECT_EQ(p.runesDataList.size(), 15u);
  EXPECT_EQ(game.achievements().playerAchDataList.size(), 6u);
  EXPECT_EQ(p.todayBoxCount, 0);
  EXPECT_EQ(game.store().GetString(PlayerKeys::kIsToday), "20261223");
}

TEST(PlayerDataTest, SaveAndRestartKeepsEveryStoredValue) {
  GameHarness game(MakeTestTables());
  game.Start();
  PlayerData& p = game.player();
  p.AddGold(BigNumber(1234567.0), false);
  p.AddDiamond(5, false);
  p.AddBonusX2Time(120);
  p.SetCurBonusType(BonusType::AutoMerge);
  p.slotListInfoDic = {{1, 3}, {5, 2}};
  p.GetPlayerSlotInfoData(4)->UnLockNewRunesSlot();
  p.GetPlayerSlotInfoData(4)->UseRunes(1, 12);
  p.AddRunes(7, 4);
  p.upgradeStanardDataList[0]->Upgrade();
  p.AddTodayBoxCount(2);
  p.GetBoxCountReward(1);
  ASSERT_TRUE(p.OpenClickMerge().ok());
  p.SaveUITopPos(40);
  p.AddCurPrestigeStoneCount(3);
  p.AddCanGetPrestigeStoneCount(2);
  ASSERT_TRUE(p.GetDailyReward(game.data().tables().dailyRewardDB.dataList[0]).ok());
  game.achievements().AddAchValue(7, AchType::MergeItems);
  game.game().SaveGame();

  game.RestartAndStart();
  PlayerData& q = game.player();
  // Gold comes back as the very amount it was, and so shows the same text.
  EXPECT_EQ(q.goldCount.ToDouble(), (BigNumber(50.0) + BigNumber(1234567.0)).ToDouble());
  EXPECT_EQ(q.goldCount.ToText(), "1.23M");
  EXPECT_EQ(q.diamondCount.ToText(), "35.00");
  // Both timers resume; the first tick of the new run has already counted one second.
  EXPECT_EQ(q.bonusX2Time, 119);
  EXPECT_TRUE(q.isBonusX2);
  EXPECT_EQ(q.curBonusType, BonusType::AutoMerge);
  EXPECT_EQ(q.curBonusTime, 299);
  EXPECT_EQ(q.slotListInfoDic,
            (std::map<int, int>{{0, 0},  {1, 3},  {2, 0},  {3, 0},  {4, 0},  {5, 2},  {6, 0},  {7, 0},
                                {8, 0},  {9, 0},  {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0},
                                {16, 0}, {17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}, {23, 0}}));
  const PlayerSlotInfoData& slot = *q.GetPlayerSlotInfoData(4);
  EXPECT_EQ(slot.runesSlotCount, 2);
  EXPECT_EQ(slot.upgradeCost, 50);
  EXPECT_EQ(slot.runes2Id, 12);
  EXPECT_FLOAT_EQ(slot.effectValue_Fortune, 10.0f);
  EXPECT_EQ(q.GetPlayerRunesData(7)->count, 4);
  EXPECT_EQ(q.upgradeStanardDataList[0]->level, 2);
  EXPECT_EQ(q.curEquipmentId, 2);  // 1 + 0.335 rounds to 1.34, forging id 2
  EXPECT_EQ(q.curMaxEquipmentId, 2);
  EXPECT_EQ(q.todayBoxCount, 2);
  EXPECT_TRUE(q.IsBoxCountRewardGet(1));
  EXPECT_FALSE(q.IsBoxCountRewardGet(2));
  EXPECT_TRUE(q.clickMerge);
  EXPECT_EQ(q.uiTopPosY, 40);
  EXPECT_EQ(q.curPrestigeCount, 3);
  EXPECT_FLOAT_EQ(q.prestigeProfit, 0.03f);
  EXPECT_EQ(q.canGetPrestigeCount, 2);
  EXPECT_EQ(q.dailyRewardGetId, 1);
  EXPECT_TRUE(q.IsGetTodayDailyReward());
  EXPECT_EQ(game.achievements().playerAchDataList[1]->valueAchCur.ToText(), "7.00");
  EXPECT_EQ(game.achievements().playerAchDataList[3]->valueAchCur.ToText(), "1.00");  // the upgrade bought
}

TEST(PlayerDataTest, NewDayResetsTheBoxCountAndItsRewardsButNotTheDailyReward) {
  GameHarness game(MakeTestTables());
  game.Start();
  game.player().AddTodayBoxCount(6);
  game.player().GetBoxCountReward(1);
  ASSERT_TRUE(game.player().GetDailyReward(game.data().tables().dailyRewardDB.dataList[0]).ok());

  game.RestartAndStart();
  EXPECT_EQ(game.player().todayBoxCount, 6);
  EXPECT_TRUE(game.player().IsBoxCountRewardGet(1));

  game.clock().Advance(24LL * 3600);
  game.RestartAndStart();
  PlayerData& p = game.player();
  EXPECT_EQ(p.todayBoxCount, 0);
  EXPECT_FALSE(p.IsBoxCountRewardGet(1));
  EXPECT_FALSE(game.store().HasKey(PlayerKeys::BoxRewardGet(1)));
  EXPECT_EQ(game.store().GetString(PlayerKeys::kIsToday), "20261224");
  EXPECT_EQ(p.dailyRewardGetId, 1);
  EXPECT_FALSE(p.IsGetTodayDailyReward());
}

TEST(PlayerDataTest, DayMarkersAreZeroPaddedSoDistantDaysNeverCollide) {
  // Unpadded, 5 November and 15 January of one year both read "2026115".
  GameHarness game(MakeTestTables());
  // This is the text that 5 November would give without padding. If the load still built markers
  // that way, the day would look unchanged, and the 15 boxes and the claimed reward 3 would
  // survive.
  game.store().SetString(PlayerKeys::kIsToday, "2026115");
  game.store().SetInt(PlayerKeys::kTodayBoxCount, 15);
  game.store().SetInt(PlayerKeys::BoxRewardGet(3), 1);
  game.store().SetString(PlayerKeys::kDailyRewardTime, "2026115");
  // The clock is set before the restart because the stored marker is compared with the current day
  // during the load.
  game.clock().Set({2026, 11, 5, 8, 0, 0});
  game.RestartAndStart();
  EXPECT_EQ(game.player().todayTimeStr, "20261105");
  EXPECT_EQ(game.player().todayBoxCount, 0);
  EXPECT_FALSE(game.player().IsBoxCountRewardGet(3));
  EXPECT_FALSE(game.player().IsGetTodayDailyReward());
}

// Spaces around the numbers are accepted. A piece with three numbers is dropped whole, not read as
// its first two, and when a slot appears twice the later pair wins, so 5-1 followed by 5-4 leaves
// 4.
TEST(PlayerDataTest, BoardStringReaderKeepsNumberPairsAndSkipsTheRest) {
  const std::pair<std::string, std::map<int, int>> cases[] = {
      {"0-0|1-3|", {{0, 0}, {1, 3}}}, {"", {}}, {" 2 - 5 |||3|x-1|4-y|7-8", {{2, 5}, {7, 8}}}, {"1-2-3|", {}},
      {"5-1|5-4|", {{5, 4}}},
  };
  for (const auto& [text, slots] : cases) EXPECT_EQ(PlayerData::ParseSlotInfo(text), slots) << text;
  // The writer names every slot from 0 up to the given count, puts 0 where the map has no entry,
  // and ends each pair with a bar.
  EXPECT_EQ(PlayerData::SlotInfoString({{1, 3}}, 4), "0-0|1-3|2-0|3-0|");
}

TEST(PlayerDataTest, SavingWithoutABoardWritesBackTheLoadedBoard) {
  GameHarness game(MakeTestTables());
  game.store().SetString(PlayerKeys::kSlotEquInfo, "0-0|1-3|");
  game.RestartAndStart();
  game.game().SaveGame();
  // Each of these pairs takes four characters, so 16 characters cover the first four slots.
  EXPECT_EQ(game.store().GetString(PlayerKeys::kSlotEquInfo).substr(0, 16), "0-0|1-3|2-0|3-0|");
}

TEST(PlayerDataTest, RaisingTheMaximumIdBelowTheCurrentOneChangesNothing) {
  GameHarness game(MakeTestTables());
  game.Start();
  PlayerData& p = game.player();
  // Comparing the number of writes catches even a write that would store the same value again.
  const auto writes = game.store().WriteCount();
  p.UpdateMaxEquipmentId(1, true);
  EXPECT_EQ(game.store().WriteCount(), writes);
  EXPECT_TRUE(game.seams.newEquipment.empty());

  p.UpdateMaxEquipmentId(4, true);
  EXPECT_EQ(p.curMaxEquipmentId, 4);
  EXPECT_EQ(p.handBookMaxEquipmentId, 4);
  EXPECT_EQ(game.store().GetInt(PlayerKeys::kMaxId), 4);
  EXPECT_EQ(game.seams.newEquipment, std::vector<int>{4});
}

// The size of the count makes no difference: 3 gives one stone, not three, and the counter goes
// back to 0. A count of 0 gives none.
TEST(PlayerDataTest, EveryPositiveNewEquipCountYieldsExactlyOneStone) {
  GameHarness game(MakeTestTables());
  game.Start();
  game.player().AddNewEquipCount(3);
  EXPECT_EQ(game.player().canGetPrestigeCount, 1);
  EXPECT_EQ(game.player().newEquipCount, 0);
  game.player().AddNewEquipCount(0);
  EXPECT_EQ(game.player().canGetPrestigeCount, 1);
}

// Both the BigNumber and the integer forms are tried. One above the balance is refused, while
// spending exactly the whole balance works and leaves zero.
TEST(PlayerDataTest, SpendingMoreThanTheBalanceFailsAndChangesNothing) {
  GameHarness game(MakeTestTables());
  game.Start();
  PlayerData& p = game.player();
  EXPECT_FALSE(p.UseGold(BigNumber(51.0)));
  EXPECT_FALSE(p.UseGold(51));
  EXPECT_FALSE(p.UseDiamond(11));
  EXPECT_EQ(p.goldCount.ToText(), "50.00");
  EXPECT_TRUE(p.UseGold(50));
  EXPECT_TRUE(p.goldCount.IsZero());
  EXPECT_TRUE(p.UseDiamond(BigNumber(10.0)));
  EXPECT_TRUE(p.diamondCount.IsZero());
}

TEST(PlayerDataTest, GoldGainsCountTowardsEarnGoldAndShowTheirTip) {
  GameHarness game(MakeTestTables());
  game.Start();
  game.player().AddGold(BigNumber(1.5, 1), true);
  game.player().AddGold(25, true);
  game.player().AddDiamond(3, true);
  // The type of the amount decides the text: an integer is shown without decimals, a BigNumber in
  // its short form.
  EXPECT_EQ(game.seams.flyTips, (std::vector<std::string>{"金币+1.5K", "金币+25", "钻石+3"}));
  // 1500 + 25 makes 1525, cut to 1.52K. The 50 gold of the start is not counted as earned; with it
  // the text would be 1.57K.
  EXPECT_EQ(game.achievements().playerAchDataList[0]->valueAchCur.ToText(), "1.52K");
}

TEST(PlayerDataTest, StoredLevelsGiveCostAndEffectRoundedOnce) {
  GameTables tables = MakeTestTables();
  // 2.01 has to be rounded up to 3; rounding it to the nearest whole number first would give 2.
  tables.upgradeStanardDB.dataList[0].effectvalueadd = 1.01f;  // level 2: 2.01, forging id 3
  GameHarness game(std::move(tables));
  game.store().SetInt(PlayerKeys::UpgradeLevel(1, EquipmentType::Weapon), 2);
  game.store().SetInt(PlayerKeys::UpgradeLevel(2, EquipmentType::Weapon), 4);
  game.store().SetInt(PlayerKeys::UpgradeLevel(3, EquipmentType::Weapon), 3);
  game.RestartAndStart();
  PlayerData& p = game.player();
  EXPECT_EQ(p.curEquipmentId, 3);
  // The cost doubles with each level from 100: 100 x 2 at level 2, and 100 x 2 x 2 = 400 for the
  // level 3 checked at the end.
  EXPECT_EQ(p.upgradeStanardDataList[0]->upgradeCost.ToText(), "200.00");
  EXPECT_FLOAT_EQ(p.spawnTime, 4.8f);              // 6 - 3 x 0.4
  EXPECT_FLOAT_EQ(p.mergeAddDiamondChance, 2.0f);  // (0.01 + 2 x 0.005) x 100
  EXPECT_FLOAT_EQ(p.doubleForgeChance, 2.0f);
  EXPECT_FLOAT_EQ(p.nbForgeChance, 3.0f);
  EXPECT_EQ(p.upgradeStanardDataList[2]->upgradeCost.ToText(), "400.00");
}

// Loads one bad or borderline stored value at a time and checks both the value the profile ends up
// with and whether an error names the key. Values inside the range must pass without such an
// error, so that the log stays meaningful.
TEST(PlayerDataTest, StoredValuesAreHeldToWhatTheTablesAllow) {
  // The test tables: Weapon ids 1 to 5, Shield ids 1 to 3, no Helmet level, upgrades up to level 10.
  struct Case {
    // The pairs are stored in the order given. Where a limit depends on another value, that one
    // comes first: with type 2 stored, a maxid of 5 is held to 3.
    std::vector<std::pair<std::string, int>> stored;
    std::function<int(const PlayerData&)> read;
    int expected;
    bool logged;
  };
  const auto type = [](const PlayerData& p) { return static_cast<int>(p.curEquipmentType); };
  const auto handBookType = [](const PlayerData& p) { return static_cast<int>(p.handBookMaxEquipmentType); };
  const auto maxId = [](const PlayerData& p) { return p.curMaxEquipmentId; };
  const auto handBookId = [](const PlayerData& p) { return p.handBookMaxEquipmentId; };
  const auto level = [](const PlayerData& p) { return p.upgradeStanardDataList[0]->level; };
  const auto bonus = [](const PlayerData& p) { return static_cast<int>(p.curBonusType); };
  // The first tick of the run has already counted one second of each running timer.
  const auto bonusTime = [](const PlayerData& p) { return p.curBonusTime; };
  const auto x2Time = [](const PlayerData& p) { return p.bonusX2Time; };
  const auto top = [](const PlayerData& p) { return p.uiTopPosY; };
  const std::string weaponLevel = PlayerKeys::UpgradeLevel(1, EquipmentType::Weapon);
  // Some rows differ only in the log. A bonus time of 5000 is held to 300 and one of 300 is
  // accepted, yet both read 299 after the first tick, so only the last field tells them apart.
  const Case cases[] = {
      {{{"curEquipmentType", 0}}, type, 1, true},
      {{{"curEquipmentType", 3}}, type, 1, true},
      {{{"curEquipmentType", 9}}, type, 1, true},
      {{{"curEquipmentType", 2}}, type, 2, false},
      {{{"hbMaxType", 0}}, handBookType, 1, true},
      {{{"hbMaxType", 2}}, handBookType, 2, false},
      {{{"maxid", 100}}, maxId, 5, true},
      {{{"maxid", -3}}, maxId, 1, true},
      {{{"maxid", 4}}, maxId, 4, false},
      {{{"curEquipmentType", 2}, {"maxid", 5}}, maxId, 3, true},
      {{{"hbmaxEquipId", 100}}, handBookId, 5, true},
      {{{"hbMaxType", 2}, {"hbmaxEquipId", 5}}, handBookId, 3, true},
      {{{"hbmaxEquipId", 0}}, handBookId, 1, true},
      {{{weaponLevel, 100}}, level, 10, true},
      {{{weaponLevel, 2000000000}}, level, 10, true},
      {{{weaponLevel, 0}}, level, 1, true},
      {{{weaponLevel, -5}}, level, 1, true},
      {{{weaponLevel, 7}}, level, 7, false},
      {{{"curBonusTime", 100}, {"curBonusType", 1}}, bonus, 0, true},
      {{{"curBonusTime", 100}, {"curBonusType", 7}}, bonus, 0, true},
      {{{"curBonusTime", 100}, {"curBonusType", 4}}, bonus, 4, false},
      {{{"curBonusType", 2}, {"curBonusTime", 5000}}, bonusTime, 299, true},
      {{{"curBonusType", 2}, {"curBonusTime", 300}}, bonusTime, 299, false},
      {{{"bonusx2Time", -50}}, x2Time, 0, true},
      {{{"bonusx2Time", 40}}, x2Time, 39, false},
      {{{"RovuiTopPos", 250}}, top, 100, true},
      {{{"RovuiTopPos", -1}}, top, 0, true},
      {{{"RovuiTopPos", 40}}, top, 40, false},
  };
  // The last stored key of a case is the one that must be named when held.
  for (const Case& c : cases) {
    // A new harness for each case keeps the keys of one case out of the next.
    GameHarness game(MakeTestTables());
    std::string name;
    for (const auto& [key, value] : c.stored) {
      game.store().SetInt(key, value);
      name += key + "=" + std::to_string(value) + " ";
    }
    SCOPED_TRACE(name);
    // The collector has to exist before the restart, because the errors it looks for are written
    // during the load.
    LogLines log;
    game.RestartAndStart();
    EXPECT_EQ(c.read(game.player()), c.expected);
    // The space after the key makes the match exact, so a longer key with the same beginning does
    // not count.
    const bool logged = std::any_of(log.errors.begin(), log.errors.end(), [&](const std::string& line) {
      return line.starts_with("stored " + c.stored.back().first + " ");
    });
    // The first error is shown when a check fails; the test for an empty list comes first because
    // front() needs at least one element.
    EXPECT_EQ(logged, c.logged) << (log.errors.empty() ? "" : log.errors.front());
  }
}

TEST(PlayerDataTest, AHeldUpgradeLevelNeverPersistsAnIdWithoutARow) {
  GameHarness game(MakeTestTables());
  // The level is held to 10 before the effect is worked out: 1 + 9 x 0.335 = 4.015, which rounds
  // up to id 5. The save then has to store that id as the maximum.
  game.store().SetInt(PlayerKeys::UpgradeLevel(1, EquipmentType::Weapon), 2000000000);
  game.RestartAndStart();
  game.game().SaveGame();
  // Level 10 of 1 + 0.335 a level forges id 5, the Weapon level's highest.
  EXPECT_EQ(game.player().curEquipmentId, 5);
  EXPECT_EQ(game.store().GetInt(PlayerKeys::kMaxId), 5);
  EXPECT_EQ(game.player().upgradeStanardDataList[0]->upgradeCost.ToText(), "51.2K");  // 100 x 2^9
}

TEST(PlayerDataTest, RuneUpgradesTurnWholeCostsIntoTheNextRarity) {
  GameHarness game(MakeTestTables());
  game.Start();
  PlayerData& p = game.player();
  // Three runes make one of the next rarity, so 7 turn into 2 and leave 1 behind.
  p.AddRunes(11, 7);
  p.GetPlayerRunesData(11)->Upgrade();
  EXPECT_EQ(p.GetPlayerRunesData(11)->count, 1);
  EXPECT_EQ(p.GetPlayerRunesData(12)->count, 2);
  p.GetPlayerRunesData(12)->Upgrade();  // 2 < 3: nothing
  EXPECT_EQ(p.GetPlayerRunesData(12)->count, 2);

  // The upgrade has to work from the lowest rarity upwards, so that new runes are counted in the
  // same call: 9 of rune 1 become 3 of rune 2, and those become 1 of rune 3.
  p.AddRunes(1, 9);
  p.AddRunes(5, 30);
  p.UpgradeAllRunes();
  EXPECT_EQ(p.GetPlayerRunesData(1)->count, 0);
  EXPECT_EQ(p.GetPlayerRunesData(2)->count, 0);
  EXPECT_EQ(p.GetPlayerRunesData(3)->count, 1);
  EXPECT_EQ(p.GetPlayerRunesData(5)->count, 30);  // Legendary never upgrades
  EXPECT_EQ(game.store().GetInt(PlayerKeys::RunesCount(3)), 1);

  // Asking for more runes than there are takes none, not the 30 available; asking for exactly 30
  // empties the count.
  p.UseRunes(5, 31);
  EXPECT_EQ(p.GetPlayerRunesData(5)->count, 30);
  p.UseRunes(5, 30);
  EXPECT_EQ(p.GetPlayerRunesData(5)->count, 0);
}

// The first extra socket costs 25 and the second 50, and the shown cost stays at 50 once all three
// are open. Effects of the same kind add up over the sockets, and taking a rune out removes its
// share at once.
TEST(PlayerDataTest, SocketsOpenForTwentyFiveThenFiftyAndSumTheirRunes) {
  GameHarness game(MakeTestTables());
  game.Start();
  PlayerSlotInfoData& slot = *game.player().GetPlayerSlotInfoData(7);
  slot.UnLockNewRunesSlot();
  EXPECT_EQ(slot.upgradeCost, 50);
  slot.UnLockNewRunesSlot();
  EXPECT_EQ(slot.runesSlotCount, 3);
  EXPECT_EQ(slot.upgradeCost, 50);
  slot.UseRunes(0, 11);  // Fortune 5
  slot.UseRunes(1, 12);  // Fortune 10
  slot.UseRunes(2, 1);   // Profit 5
  EXPECT_FLOAT_EQ(slot.effectValue_Fortune, 15.0f);
  EXPECT_FLOAT_EQ(slot.effectValue_Profit, 5.0f);
  slot.UnuseRunes(2);
  EXPECT_FLOAT_EQ(slot.effectValue_Profit, 0.0f);
  EXPECT_EQ(slot.dbData3, nullptr);
  slot.UseRunes(2, 99);  // no such rune: an empty socket for effects
  EXPECT_FLOAT_EQ(slot.effectValue_Profit + slot.effectValue_Haste, 0.0f);
  // The key uses the slot index and the socket index, both counted from 0: slot 7, second socket.
  EXPECT_EQ(game.store().GetInt(PlayerKeys::SlotRune(7, 1)), 12);
}

// The two timers start at 300 together but end differently. Double gold is over when it reaches 0
// after 300 ticks, while the current bonus still holds at 0 and ends on tick 301.
TEST(PlayerDataTest, DoubleGoldLastsItsSecondsAndTheCurrentBonusOneTickMore) {
  GameHarness game(MakeTestTables());
  game.Start();
  PlayerData& p = game.player();
  p.AddBonusX2Time(300);
  p.SetCurBonusType(BonusType::Up2Level);
  EXPECT_TRUE(p.IsBonus(BonusType::Up2Level));
  // Starting both bonuses recomputes the output once; the end of double gold brings the second
  // recompute.
  EXPECT_EQ(game.seams.outputRecomputes, 1);
  for (int tick = 1; tick <= 300; ++tick) {
    // Checked before the tick, so double gold must still be active going into the 300th one.
    EXPECT_TRUE(p.isBonusX2) << tick;
    p.UpdateBonusTime();
  }
  EXPECT_FALSE(p.isBonusX2);
  EXPECT_EQ(game.seams.outputRecomputes, 2);
  EXPECT_TRUE(p.IsBonus(BonusType::Up2Level));  // 300 ticks bring it to 0; it ends below 0
  p.UpdateBonusTime();
  EXPECT_TRUE(p.IsBonus(BonusType::None));
  EXPECT_EQ(game.seams.calls.back(), "HideBonusCD");
}

TEST(PlayerDataTest, DailyRewardsPayByTheirType) {
  GameHarness game(MakeTestTables());
  game.Start();
  PlayerData& p = game.player();
  const auto& days = game.data().tables().dailyRewardDB.dataList;
  EXPECT_FALSE(p.IsGetTodayDailyReward());
  ASSERT_TRUE(p.GetDailyReward(days[0]).ok());
  EXPECT_EQ(p.diamondCount.ToText(), "30.00");
  EXPECT_TRUE(p.IsGetTodayDailyReward());
  EXPECT_EQ(game.store().GetString(PlayerKeys::kDailyRewardTime), "20261223");

  game.seams.totalOutputSpeed = BigNumber(1000.0);
  p.todayTimeStr = "20261224";                  // one claim a day: the next day of the calendar waits for the next day
  ASSERT_TRUE(p.GetDailyReward(days[1]).ok());  // two hours of 1K/s
  EXPECT_NEAR(p.goldCount.ToDouble(), 7200050.0, 1e-6);
  p.todayTimeStr = "20261225";
  ASSERT_TRUE(p.GetDailyReward(days[2]).ok());
  EXPECT_EQ(game.seams.openedBoxes, std::vector<int>{1});
  EXPECT_EQ(p.todayBoxCount, 1);
  EXPECT_EQ(p.dailyRewardGetId, 3);
  EXPECT_EQ(game.seams.calls.back(), "PlayAudio OpenChest");
}

}  // namespace
}  // namespace rovane
