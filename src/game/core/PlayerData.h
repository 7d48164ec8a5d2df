#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/base/BigNumber.h"
#include "game/base/GameEnums.h"
#include "game/core/DisplaySettings.h"
#include "game/core/PlayerRunesData.h"
#include "game/core/PlayerSlotInfoData.h"
#include "game/core/PlayerStatistics.h"
#include "game/core/PlayerUpgradeStanardData.h"
#include "game/core/ProfileContext.h"
#include "game/core/PurchaseResult.h"

namespace rovane {

struct EquipmentDBData;
struct LevelDBData;
struct DailyRewardDBData;

// The player profile: every piece of player state, loaded once from the settings store. Most
// values are written back the moment they change; gold, diamonds, the board and the bonus timers
// are written when the game saves.
class PlayerData {
 public:
  // The board's slots; the profile keeps a record for each before any board exists.
  static constexpr int kSlotCount = 24;
  static constexpr int kBoxCountRewardCount = 3;
  static constexpr int kBonusDuration = 300;
  static constexpr float kSpawnTimeDefault = 6.0f;
  static constexpr float kPrestigeProfitPerStone = 0.01f;
  // Gold on entering a level or after a rebirth; the stones a rebirth needs.
  static constexpr int kLevelStartGold = 50;
  static constexpr int kPrestigeMinStones = 5;

  explicit PlayerData(const ProfileContext& context) : statistics(context), display(context), context_(context) {}
  PlayerData(const PlayerData&) = delete;
  PlayerData& operator=(const PlayerData&) = delete;

  void InitPlayerData();
  void SaveGold();
  void SaveDiamond();
  void SaveSlotListInfo();

  // The store's side of an operation, written in its batch before the profile takes the change:
  // the currencies as they will stand (with `earned` more gold earned), the rune counts moved by
  // `deltas` (rune id to count), the boxes opened with their drawn runes, the start of a level, the
  // bonus timers.
  void WriteGold(const BigNumber& gold, const BigNumber& earned = BigNumber::zero());
  void WriteDiamond(const BigNumber& diamonds);
  void WriteRunes(const std::map<int, int>& deltas);
  void WriteBoxesOpened(const std::vector<std::vector<int>>& boxes);
  void WriteLevelStart(EquipmentType equipType);
  void WriteBonusTime(int x2Time, BonusType current, int currentTime);

  // Currencies: memory only; they reach the store when the game saves.
  void AddGold(const BigNumber& addCount, bool showFlyTip);
  void AddGold(int addCount, bool showFlyTip);
  void AddDiamond(const BigNumber& addCount, bool showFlyTip);
  void AddDiamond(int addCount, bool showFlyTip);
  bool UseGold(const BigNumber& useCount);
  bool UseGold(int useCount);
  bool UseDiamond(const BigNumber& useCount);
  bool UseDiamond(int useCount);

  // Equipment progress.
  void ChangeCurEquipmentType(EquipmentType et);
  void UpdateMaxHandBookEquipType(EquipmentType et);
  void UpdateHandBookMaxEquipId(int id);
  void UpdateEquipmentId(int id);
  void UpdateMaxEquipmentId(int id, bool showNew);

  // Counters and flags.
  // The merge button an advertisement unlocks for good.
  PurchaseResult OpenClickMerge();
  void SaveUITopPos(int pos);
  void AddNewEquipCount(int count);
  void AddCanGetPrestigeStoneCount(int count);
  void ClearCanGetPrestigeStoneCount();
  void AddCurPrestigeStoneCount(int count);

  void InitUpgradeData();
  // Deletes the stored level of every upgrade of every type.
  void ResetUpgradeData();

  // Enters the level of `equipType` once the caller's batch stored WriteLevelStart (the price is the
  // caller's): gold 50, fresh ids and that type's upgrades, an empty board.
  void NextLevel(EquipmentType equipType);
  // The rebirth: the waiting stones (twice after an advertisement) join the owned ones, and the run
  // starts again at the Weapon level with no upgrades and an empty board, stored as one
  // transaction. Refused, changing nothing, with fewer than kPrestigeMinStones waiting.
  PurchaseResult CheckPrestige() const;
  PurchaseResult Prestige(bool ad);

  // Lucky boxes of the day.
  void AddTodayBoxCount(int count);
  bool IsBoxCountRewardGet(int id) const;
  void GetBoxCountReward(int id);

  // Daily rewards. Today's reward counts as taken when the last claim's day is not before today,
  // so a clock set back pays nothing.
  bool IsGetTodayDailyReward() const;
  // The calendar's next day, while nothing was claimed today.
  PurchaseResult CheckDailyReward(const DailyRewardDBData& db) const;
  bool CanGetDailyReward(const DailyRewardDBData& db) const { return CheckDailyReward(db).ok(); }
  // Pays the day and records the claim in one transaction with the currency; refused, changing
  // nothing, for any day but the claimable one.
  PurchaseResult GetDailyReward(const DailyRewardDBData& db);
  // Gold a second that a day's gold reward pays for each of its hours.
  BigNumber DailyGoldPerSecond() const;

  // Timed bonuses.
  void SetCurBonusType(BonusType bt);
  bool IsBonus(BonusType bt) const { return curBonusType == bt; }
  void AddBonusX2Time(int addTime);
  void UpdateBonusTime();
  void SaveBonusTime();
  void InitBonusTime();

  // Slots and runes.
  void InitSlotListInfo();
  void InitRunesDataList();
  PlayerSlotInfoData* GetPlayerSlotInfoData(int index);
  PlayerRunesData* GetPlayerRunesData(int id);
  void AddRunes(int id, int count);
  void UseRunes(int id, int count);
  void UpgradeAllRunes();

  // Whether a saved board's id names a piece of the current level; any other id is an empty slot.
  bool IsKnownPiece(int equipId) const;
  // The error line of a saved slot whose piece is not known.
  static std::string UnknownPieceLine(int slot, int equipId);
  // Reads a board string ("0-0|1-3|..."): slot index to equipment id.
  static std::map<int, int> ParseSlotInfo(const std::string& text);
  // The board string of `slots` over `slotCount` slots.
  static std::string SlotInfoString(const std::map<int, int>& slots, int slotCount);

  bool clickMerge = false;
  int uiTopPosY = 0;
  BigNumber goldCount;
  BigNumber diamondCount;
  float spawnTime = std::numeric_limits<float>::max();
  EquipmentType curEquipmentType = EquipmentType::None;
  int curEquipmentId = 0;
  const EquipmentDBData* curEquipmentDB = nullptr;
  int curMaxEquipmentId = 0;
  int handBookMaxEquipmentId = 0;
  EquipmentType handBookMaxEquipmentType = EquipmentType::None;
  std::map<int, int> slotListInfoDic;
  std::vector<std::unique_ptr<PlayerUpgradeStanardData>> upgradeStanardDataList;
  std::vector<std::unique_ptr<PlayerSlotInfoData>> slotInfoDataList;
  std::vector<std::unique_ptr<PlayerRunesData>> runesDataList;
  const LevelDBData* curLevelDBdata = nullptr;
  float mergeAddDiamondChance = 0.0f;
  float doubleForgeChance = 0.0f;
  float nbForgeChance = 0.0f;
  int dailyRewardGetId = 0;
  std::string lastGetDailyRewardTime;
  std::string todayTimeStr;
  int todayBoxCount = 0;
  std::map<int, int> boxCountRewardDic;
  int curPrestigeCount = 0;
  int canGetPrestigeCount = 0;
  int newEquipCount = 0;
  float prestigeProfit = 0.0f;
  bool isBonusX2 = false;
  int bonusX2Time = 0;
  BonusType curBonusType = BonusType::None;
  int curBonusTime = 0;
  PlayerStatistics statistics;
  DisplaySettings display;

 private:
  void LoadDay();
  // The first piece of `equipType`'s level: the type, its level row and ids 1.
  void StartLevel(EquipmentType equipType);
  template <typename E>
  E LoadEnum(std::string_view key, E fallback) const;
  // A stored equipment type that has a level row; Weapon otherwise.
  EquipmentType LoadEquipmentType(std::string_view key) const;
  // The highest equipment id of the level of `type`, which has a level row.
  int HighestIdOf(EquipmentType type) const;
  // The id of the calendar's last day.
  int LastDailyRewardId() const;

  ProfileContext context_;
};

}  // namespace rovane
