#include "game/core/PlayerData.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/ParseNumber.h"
#include "engine/text/Trim.h"
#include "framework/localization/Localization.h"
#include "framework/util/Util.h"
#include "game/core/BoardSeam.h"
#include "game/core/PlayerKeys.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/RovGameManager.h"
#include "game/core/ScreenSeam.h"
#include "game/core/SoundSeam.h"
#include "game/core/StoreCommit.h"
#include "game/core/StoredAmount.h"
#include "game/core/StoredRange.h"
#include "game/db/GameTables.h"

namespace rovane {

namespace {

constexpr float kFlyTipSeconds = 2.0f;
constexpr int kSecondsPerHour = 3600;
constexpr char kSlotSeparator = '|';
constexpr char kSlotFieldSeparator = '-';
// The settings slider moves the interface down by 0 to 100 units.
constexpr int kUiTopPosMax = 100;
// A current bonus runs from its full duration down to -1 before it ends.
constexpr int kBonusTimeLowest = -1;
// Upper bound for the stored x2 time, which has no cap of its own.
constexpr int kIntMax = std::numeric_limits<int>::max();

// The white space allowed around each number of a slot piece.
constexpr std::string_view kSlotFieldSpace = " \t\r\n";

// Gives nothing when the trimmed text is not an int, so callers must check before using the value.
std::optional<int> ParseSlotField(std::string_view text) { return ParseNumber<int>(Trim(text, kSlotFieldSpace)); }

// Day markers are zero-padded dates, so they compare as numbers; an unreadable one is no day.
std::optional<long long> DayNumber(const std::string& day) { return ParseNumber<long long>(day); }

}  // namespace

// The number is checked before the cast, so a bad value gives the fallback and a log line instead
// of an invalid enumerator. The store keeps the bad value until something overwrites it.
template <typename E>
E PlayerData::LoadEnum(std::string_view key, E fallback) const {
  const int stored = context_.store->GetInt(key, static_cast<int>(fallback));
  if (IsValidEnum<E>(stored)) return static_cast<E>(stored);
  Log::Error("stored " + std::string(key) + " is out of range: " + std::to_string(stored));
  return fallback;
}

// Stricter than LoadEnum: the type must also have a level row, because InitPlayerData goes on to
// read that row's highest id.
EquipmentType PlayerData::LoadEquipmentType(std::string_view key) const {
  const EquipmentType type = LoadEnum(key, EquipmentType::Weapon);
  // None has no level row: its board could hold no piece.
  if (type != EquipmentType::None && context_.tables->GetLevelDBData(type) != nullptr) return type;
  Log::Error("stored " + std::string(key) + " has no level: " + std::to_string(static_cast<int>(type)));
  return EquipmentType::Weapon;
}

// Precondition: `type` has a level row, since the result is dereferenced at once. A type that
// LoadEquipmentType accepts from the store has one.
int PlayerData::HighestIdOf(EquipmentType type) const { return context_.tables->GetLevelDBData(type)->maxequipmentid; }

void PlayerData::InitPlayerData() {
  SettingsStore& store = *context_.store;
  uiTopPosY = HoldStoredInRange(PlayerKeys::kUiTopPos, store.GetInt(PlayerKeys::kUiTopPos, 0), 0, kUiTopPosMax);
  goldCount = StoredAmount::Load(store, PlayerKeys::kGoldCount, PlayerKeys::kDefaultGold);
  diamondCount = StoredAmount::Load(store, PlayerKeys::kDiamondCount, PlayerKeys::kDefaultDiamond);
  // Read before the highest id, whose allowed range ends at this type's maxequipmentid.
  curEquipmentType = LoadEquipmentType(PlayerKeys::kCurEquipmentType);
  curMaxEquipmentId =
      HoldStoredInRange(PlayerKeys::kMaxId, store.GetInt(PlayerKeys::kMaxId, 1), 1, HighestIdOf(curEquipmentType));
  handBookMaxEquipmentType = LoadEquipmentType(PlayerKeys::kHandBookMaxType);
  handBookMaxEquipmentId =
      HoldStoredInRange(PlayerKeys::kHandBookMaxEquipId, store.GetInt(PlayerKeys::kHandBookMaxEquipId, 1), 1,
                        HighestIdOf(handBookMaxEquipmentType));
  curLevelDBdata = context_.tables->GetLevelDBData(curEquipmentType);
  dailyRewardGetId = HoldStoredInRange(PlayerKeys::kDailyRewardId, store.GetInt(PlayerKeys::kDailyRewardId, 0), 0,
                                       LastDailyRewardId());
  lastGetDailyRewardTime = store.GetString(PlayerKeys::kDailyRewardTime, "");
  // An unreadable day is emptied, so it counts as no claim and today's reward stays available.
  if (!lastGetDailyRewardTime.empty() && !ParseNumber<long long>(lastGetDailyRewardTime)) {
    Log::Error("stored " + std::string(PlayerKeys::kDailyRewardTime) + " is not a day: " + lastGetDailyRewardTime);
    lastGetDailyRewardTime.clear();
  }
  // Has to be set before LoadDay, which compares it with the stored day.
  todayTimeStr = Util::GetTodayTimeStr(*context_.clock);
  clickMerge = store.GetInt(PlayerKeys::kClickMerge, 0) > 0;
  curPrestigeCount = store.GetInt(PlayerKeys::kCurPrestigeCount, 0);
  canGetPrestigeCount = store.GetInt(PlayerKeys::kPrestigeCanGet, 0);
  newEquipCount = store.GetInt(PlayerKeys::kNewEquipCount, 0);
  // Derived from the stone count and not stored, so it is worked out again here and whenever
  // stones are added.
  prestigeProfit = static_cast<float>(curPrestigeCount) * kPrestigeProfitPerStone;
  LoadDay();
  statistics.Load();
  display.Load();
  // Saves from before the statistics still show the pieces they reached.
  statistics.ReachPiece(curEquipmentType, curMaxEquipmentId);
  statistics.ReachPiece(handBookMaxEquipmentType, handBookMaxEquipmentId);
  InitBonusTime();
  spawnTime = kSpawnTimeDefault;
  // Picks rows by curEquipmentType, so it must come after that has been loaded.
  InitUpgradeData();
  InitSlotListInfo();
  InitRunesDataList();
  context_.achievements->InitAchievement();
}

void PlayerData::LoadDay() {
  SettingsStore& store = *context_.store;
  // The targets open again only on a later day than the one stored: a clock set back keeps that
  // day and what was claimed on it, so winding the clock back and forth pays nothing.
  const std::optional<long long> today = DayNumber(todayTimeStr);
  const std::optional<long long> stored = DayNumber(store.GetString(PlayerKeys::kIsToday, ""));
  const bool newDay = !stored || (today && *today > *stored);
  if (!newDay) {
    todayBoxCount = store.GetInt(PlayerKeys::kTodayBoxCount, 0);
  } else {
    todayBoxCount = 0;
    store.SetInt(PlayerKeys::kTodayBoxCount, 0);
    store.SetString(PlayerKeys::kIsToday, todayTimeStr);
    for (int k = 1; k <= kBoxCountRewardCount; ++k) store.DeleteKey(PlayerKeys::BoxRewardGet(k));
  }
  boxCountRewardDic.clear();
  for (int k = 1; k <= kBoxCountRewardCount; ++k) boxCountRewardDic[k] = store.GetInt(PlayerKeys::BoxRewardGet(k), 0);
}

// The gold earned goes with the gold, so that a claim's batch holds both.
void PlayerData::SaveGold() {
  StoredAmount::Save(*context_.store, PlayerKeys::kGoldCount, goldCount);
  statistics.SaveGoldEarned();
}

void PlayerData::SaveDiamond() { WriteDiamond(diamondCount); }

void PlayerData::WriteGold(const BigNumber& gold, const BigNumber& earned) {
  StoredAmount::Save(*context_.store, PlayerKeys::kGoldCount, gold);
  statistics.WriteGoldEarned(earned);
}

void PlayerData::WriteDiamond(const BigNumber& diamonds) {
  StoredAmount::Save(*context_.store, PlayerKeys::kDiamondCount, diamonds);
}

void PlayerData::WriteRunes(const std::map<int, int>& deltas) {
  for (const auto& [id, delta] : deltas) {
    if (const PlayerRunesData* runes = GetPlayerRunesData(id))
      context_.store->SetInt(PlayerKeys::RunesCount(id), runes->count + delta);
  }
}

void PlayerData::WriteBoxesOpened(const std::vector<std::vector<int>>& boxes) {
  std::map<int, int> deltas;
  for (const std::vector<int>& runes : boxes) {
    for (const int id : runes) deltas[id] += 1;
  }
  WriteRunes(deltas);
  context_.store->SetInt(PlayerKeys::kTodayBoxCount, todayBoxCount + static_cast<int>(boxes.size()));
}

void PlayerData::WriteLevelStart(EquipmentType equipType) {
  SettingsStore& store = *context_.store;
  WriteGold(BigNumber(kLevelStartGold));
  store.SetInt(PlayerKeys::kCurEquipmentType, static_cast<int>(equipType));
  if (handBookMaxEquipmentType < equipType) {
    store.SetInt(PlayerKeys::kHandBookMaxType, static_cast<int>(equipType));
    store.SetInt(PlayerKeys::kHandBookMaxEquipId, 1);
  }
  store.SetInt(PlayerKeys::kMaxId, 1);
  store.SetString(PlayerKeys::kSlotEquInfo, SlotInfoString({}, kSlotCount));
}

void PlayerData::WriteBonusTime(int x2Time, BonusType current, int currentTime) {
  context_.store->SetInt(PlayerKeys::kBonusX2Time, x2Time);
  context_.store->SetInt(PlayerKeys::kCurBonusType, static_cast<int>(current));
  context_.store->SetInt(PlayerKeys::kCurBonusTime, currentTime);
}

void PlayerData::SaveSlotListInfo() {
  // Until the board exists, the contents loaded at start are the board.
  const std::optional<std::string> board = context_.board->GetSlotInfoStr();
  context_.store->SetString(PlayerKeys::kSlotEquInfo, board ? *board : SlotInfoString(slotListInfoDic, kSlotCount));
}

void PlayerData::AddGold(const BigNumber& addCount, bool showFlyTip) {
  goldCount = goldCount + addCount;
  statistics.AddGoldEarned(addCount);
  context_.screens->UpdateGoldCount();
  context_.achievements->AddAchValue(addCount, AchType::EarnGold);
  if (showFlyTip)
    context_.screens->ShowFlyTip(Localization::Instance().GetFormatString("goldPlus", display.Shown(addCount)),
                                 kFlyTipSeconds);
}

void PlayerData::AddGold(int addCount, bool showFlyTip) {
  goldCount = goldCount + static_cast<double>(addCount);
  statistics.AddGoldEarned(static_cast<double>(addCount));
  context_.achievements->AddAchValue(addCount, AchType::EarnGold);
  context_.screens->UpdateGoldCount();
  if (showFlyTip)
    context_.screens->ShowFlyTip(Localization::Instance().GetFormatString("goldPlus", addCount), kFlyTipSeconds);
}

void PlayerData::AddDiamond(const BigNumber& addCount, bool showFlyTip) {
  diamondCount = diamondCount + addCount;
  context_.screens->UpdateDiamondCount();
  if (showFlyTip)
    context_.screens->ShowFlyTip(Localization::Instance().GetFormatString("diamondPlus", display.Shown(addCount)),
                                 kFlyTipSeconds);
}

void PlayerData::AddDiamond(int addCount, bool showFlyTip) {
  diamondCount = diamondCount + static_cast<double>(addCount);
  context_.screens->UpdateDiamondCount();
  if (showFlyTip)
    context_.screens->ShowFlyTip(Localization::Instance().GetFormatString("diamondPlus", addCount), kFlyTipSeconds);
}

bool PlayerData::UseGold(const BigNumber& useCount) {
  // A price equal to the balance passes: paying 100 out of 100 leaves 0. A refusal changes nothing
  // and leaves the screen alone.
  if (!(goldCount >= useCount)) return false;
  // The gold-earned statistic is left alone, since it counts income and not the balance. Storing
  // the new balance is up to the caller.
  goldCount = goldCount - useCount;
  context_.screens->UpdateGoldCount();
  return true;
}

bool PlayerData::UseGold(int useCount) {
  // Compares as doubles, while the BigNumber overload compares the amounts directly.
  if (goldCount.ToDouble() < useCount) return false;
  goldCount = goldCount - static_cast<double>(useCount);
  context_.screens->UpdateGoldCount();
  return true;
}

bool PlayerData::UseDiamond(const BigNumber& useCount) {
  // Same rule as for gold: the full price or no change, with SaveDiamond left to the caller.
  if (!(diamondCount >= useCount)) return false;
  diamondCount = diamondCount - useCount;
  context_.screens->UpdateDiamondCount();
  return true;
}

bool PlayerData::UseDiamond(int useCount) {
  if (diamondCount.ToDouble() < useCount) return false;
  diamondCount = diamondCount - static_cast<double>(useCount);
  context_.screens->UpdateDiamondCount();
  return true;
}

void PlayerData::ChangeCurEquipmentType(EquipmentType et) {
  // The handbook keeps the highest type reached, so a rebirth back to Weapon does not lower it.
  UpdateMaxHandBookEquipType(et);
  curEquipmentType = et;
  context_.store->SetInt(PlayerKeys::kCurEquipmentType, static_cast<int>(et));
}

void PlayerData::UpdateMaxHandBookEquipType(EquipmentType et) {
  // Types are ranked by their enum value, so reordering the enumerators would change which type
  // counts as higher.
  if (handBookMaxEquipmentType >= et) return;
  handBookMaxEquipmentType = et;
  context_.store->SetInt(PlayerKeys::kHandBookMaxType, static_cast<int>(et));
  // Ids start over with each type, so the old type's highest id must not carry over.
  handBookMaxEquipmentId = 1;
  context_.store->SetInt(PlayerKeys::kHandBookMaxEquipId, 1);
}

void PlayerData::UpdateHandBookMaxEquipId(int id) {
  // While a lower type is replayed, its ids say nothing about the handbook's type and are ignored.
  if (handBookMaxEquipmentType != curEquipmentType || handBookMaxEquipmentId >= id) return;
  handBookMaxEquipmentId = id;
  context_.store->SetInt(PlayerKeys::kHandBookMaxEquipId, id);
}

void PlayerData::UpdateEquipmentId(int id) {
  // The id only rises here; StartLevel is what sets it back to 1.
  if (id <= curEquipmentId) return;
  curEquipmentId = id;
  curEquipmentDB = context_.tables->GetEquipmentDBData(id, curEquipmentType);
  // Comes after the new id and row are set, so the board upgrades its pieces against the new
  // values.
  if (context_.board->IsBoardBuilt()) context_.board->UpgradeLowLevelEquipment();
}

void PlayerData::UpdateMaxEquipmentId(int id, bool showNew) {
  if (id <= curMaxEquipmentId) return;
  // The stone is earned per run; the announcement only for a piece the handbook has never recorded,
  // so a player reborn many times is not shown the same pieces again and again.
  const bool firstEver = curEquipmentType > handBookMaxEquipmentType ||
                         (curEquipmentType == handBookMaxEquipmentType && id > handBookMaxEquipmentId);
  {
    SettingsStore::Batch batch = context_.store->BeginBatch();
    UpdateHandBookMaxEquipId(id);
    curMaxEquipmentId = id;
    context_.store->SetInt(PlayerKeys::kMaxId, id);
    statistics.ReachPiece(curEquipmentType, id);
    // Reaching a new highest piece earns the stone; the panel that announces it only shows it.
    if (showNew) AddNewEquipCount(1);
  }
  if (showNew && firstEver) context_.screens->ShowNewEquipment(curMaxEquipmentId);
}

PurchaseResult PlayerData::OpenClickMerge() {
  if (!CommitBatch(*context_.store, [this] { context_.store->SetInt(PlayerKeys::kClickMerge, 1); }))
    return PurchaseResult::NotSaved();
  clickMerge = true;
  return PurchaseResult::Done();
}

void PlayerData::SaveUITopPos(int pos) {
  // An unchanged position costs no write.
  if (pos == uiTopPosY) return;
  uiTopPosY = pos;
  context_.store->SetInt(PlayerKeys::kUiTopPos, pos);
}

void PlayerData::AddNewEquipCount(int count) {
  newEquipCount += count;
  // A positive count is spent whole on a single stone: from 0, adding 1 gives one stone and leaves
  // 0, and adding 3 gives the same.
  if (newEquipCount > 0) {
    AddCanGetPrestigeStoneCount(1);
    newEquipCount = 0;
  }
  context_.store->SetInt(PlayerKeys::kNewEquipCount, newEquipCount);
}

void PlayerData::AddCanGetPrestigeStoneCount(int count) {
  // These stones are earned but not yet in effect: they add to prestigeProfit only once Prestige
  // moves them into curPrestigeCount.
  canGetPrestigeCount += count;
  context_.store->SetInt(PlayerKeys::kPrestigeCanGet, canGetPrestigeCount);
}

void PlayerData::ClearCanGetPrestigeStoneCount() {
  canGetPrestigeCount = 0;
  context_.store->SetInt(PlayerKeys::kPrestigeCanGet, 0);
}

void PlayerData::AddCurPrestigeStoneCount(int count) {
  curPrestigeCount += count;
  context_.store->SetInt(PlayerKeys::kCurPrestigeCount, curPrestigeCount);
  prestigeProfit = static_cast<float>(curPrestigeCount) * kPrestigeProfitPerStone;
  context_.screens->ShowFlyTip(Localization::Instance().GetFormatString("stonePlus", count), kFlyTipSeconds);
}

// Rebuilds the list for the current equipment type, so it must run again after each type change.
// Don't keep pointers to its records across that call.
void PlayerData::InitUpgradeData() {
  upgradeStanardDataList.clear();
  for (const UpgradeStanardDBData& row : context_.tables->upgradeStanardDB.dataList) {
    if (row.equipmenttype != curEquipmentType) continue;
    auto upgrade = std::make_unique<PlayerUpgradeStanardData>(context_, *this);
    upgrade->Init(row, curEquipmentType);
    upgradeStanardDataList.push_back(std::move(upgrade));
  }
}

// Deletes the stored levels of every equipment type, not just the current one. The records in
// memory keep their values until InitUpgradeData rebuilds them.
void PlayerData::ResetUpgradeData() {
  for (const UpgradeStanardDBData& row : context_.tables->upgradeStanardDB.dataList)
    context_.store->DeleteKey(PlayerKeys::UpgradeLevel(row.id, row.equipmenttype));
}

void PlayerData::StartLevel(EquipmentType equipType) {
  ChangeCurEquipmentType(equipType);
  curLevelDBdata = context_.tables->GetLevelDBData(equipType);
  // Assigned directly because UpdateMaxEquipmentId and UpdateEquipmentId ignore lower ids and
  // could not go back to 1.
  curMaxEquipmentId = 1;
  curEquipmentId = 1;
  curEquipmentDB = context_.tables->GetEquipmentDBData(1, equipType);
  context_.store->SetInt(PlayerKeys::kMaxId, 1);
}

void PlayerData::NextLevel(EquipmentType equipType) {
  goldCount = BigNumber(kLevelStartGold);
  AddGold(0, false);
  StartLevel(equipType);
  InitUpgradeData();
  context_.board->NextLevel();
  slotListInfoDic.clear();
}

PurchaseResult PlayerData::CheckPrestige() const {
  if (canGetPrestigeCount < kPrestigeMinStones)
    return PurchaseResult::Refused(PurchaseStatus::TooFewStones, "preBtnTip", kPrestigeMinStones);
  return PurchaseResult::Done();
}

PurchaseResult PlayerData::Prestige(bool ad) {
  if (const PurchaseResult check = CheckPrestige(); !check.ok()) return check;
  const int stones = ad ? canGetPrestigeCount * 2 : canGetPrestigeCount;
  const bool committed = CommitBatch(*context_.store, [&] {
    WriteLevelStart(EquipmentType::Weapon);
    context_.store->SetInt(PlayerKeys::kCurPrestigeCount, curPrestigeCount + stones);
    context_.store->SetInt(PlayerKeys::kPrestigeCanGet, 0);
    statistics.WriteRebirth();
    ResetUpgradeData();
  });
  if (!committed) return PurchaseResult::NotSaved();
  goldCount = BigNumber(kLevelStartGold);
  context_.screens->UpdateGoldCount();
  AddCurPrestigeStoneCount(stones);
  ClearCanGetPrestigeStoneCount();
  statistics.CountRebirth();
  StartLevel(EquipmentType::Weapon);
  InitUpgradeData();
  context_.board->Prestige();
  slotListInfoDic.clear();
  return PurchaseResult::Done();
}

void PlayerData::AddTodayBoxCount(int count) {
  todayBoxCount += count;
  context_.store->SetInt(PlayerKeys::kTodayBoxCount, todayBoxCount);
}

bool PlayerData::IsBoxCountRewardGet(int id) const {
  const auto it = boxCountRewardDic.find(id);
  // An id outside the map counts as not claimed.
  return it != boxCountRewardDic.end() && it->second > 0;
}

void PlayerData::GetBoxCountReward(int id) {
  const auto it = boxCountRewardDic.find(id);
  if (it == boxCountRewardDic.end()) return;
  // Marks the target as claimed and nothing more; no diamonds are paid here.
  it->second = 1;
  context_.store->SetInt(PlayerKeys::BoxRewardGet(id), 1);
}

int PlayerData::LastDailyRewardId() const {
  // Takes the highest id whatever the row order. An empty table gives 0, which makes 0 the only
  // stored id in range.
  int last = 0;
  for (const DailyRewardDBData& row : context_.tables->dailyRewardDB.dataList) last = std::max(last, row.id);
  return last;
}

bool PlayerData::IsGetTodayDailyReward() const {
  // An unreadable marker never was a claim.
  const std::optional<long long> today = DayNumber(todayTimeStr);
  const std::optional<long long> last = DayNumber(lastGetDailyRewardTime);
  return today && last && *today <= *last;
}

PurchaseResult PlayerData::CheckDailyReward(const DailyRewardDBData& db) const {
  if (db.id <= dailyRewardGetId) return PurchaseResult::Refused(PurchaseStatus::AlreadyClaimed, "alreadyClaimed");
  if (db.id != dailyRewardGetId + 1 || IsGetTodayDailyReward())
    return PurchaseResult::Refused(PurchaseStatus::TargetNotReached, "dailyNotYet");
  return PurchaseResult::Done();
}

BigNumber PlayerData::DailyGoldPerSecond() const {
  // An empty board claimed at once would pay nothing: the day pays at least a board full of the
  // level's lowest piece.
  BigNumber floor;
  if (const EquipmentDBData* lowest = context_.tables->GetEquipmentDBData(1, curEquipmentType)) {
    floor = BigNumber::Parse(lowest->outputspeed) * (static_cast<double>(kSlotCount) * (1.0 + prestigeProfit));
  }
  const BigNumber board = context_.board->TotalOutputSpeed();
  return board < floor ? floor : board;
}

PurchaseResult PlayerData::GetDailyReward(const DailyRewardDBData& db) {
  if (const PurchaseResult check = CheckDailyReward(db); !check.ok()) return check;
  const BoxDBData* box = db.rewardtype == RewardType::Box ? context_.tables->GetBoxDB(db.boxid) : nullptr;
  const std::vector<int> runes = box != nullptr ? context_.game->DrawBox(*box) : std::vector<int>{};
  const BigNumber gold = db.rewardtype == RewardType::Gold
                             ? DailyGoldPerSecond() * (static_cast<double>(db.rewardtime) * kSecondsPerHour)
                             : BigNumber::zero();
  const bool committed = CommitBatch(*context_.store, [&] {
    if (box != nullptr) WriteBoxesOpened({runes});
    if (db.rewardtype == RewardType::Diamond) WriteDiamond(diamondCount + static_cast<double>(db.rewardcount));
    if (db.rewardtype == RewardType::Gold) WriteGold(goldCount + gold, gold);
    context_.store->SetInt(PlayerKeys::kDailyRewardId, db.id);
    context_.store->SetString(PlayerKeys::kDailyRewardTime, todayTimeStr);
  });
  if (!committed) return PurchaseResult::NotSaved();
  dailyRewardGetId = db.id;
  lastGetDailyRewardTime = todayTimeStr;
  switch (db.rewardtype) {
    case RewardType::Box:
      if (box != nullptr) context_.game->OpenBox(*box, runes);
      context_.sound->PlayAudio("OpenChest");
      break;
    case RewardType::Diamond:
      AddDiamond(db.rewardcount, true);
      context_.sound->PlayAudio("GetDiamond");
      break;
    case RewardType::Gold:
      AddGold(gold, true);
      context_.sound->PlayAudio("GetGold");
      break;
  }
  return PurchaseResult::Done();
}

void PlayerData::SetCurBonusType(BonusType bt) {
  curBonusType = bt;
  // Ending a bonus leaves curBonusTime as it is; starting one resets it to the full duration, even
  // if another was still running.
  if (bt == BonusType::None) {
    context_.screens->HideBonusCD();
    return;
  }
  curBonusTime = kBonusDuration;
  context_.screens->HideBonusBtn();
  context_.screens->ShowBonusCD();
}

void PlayerData::AddBonusX2Time(int addTime) {
  bonusX2Time += addTime;
  // More time for a running bonus only prolongs it. Output changes just when the bonus starts, so
  // the board recomputes only then.
  if (isBonusX2) return;
  isBonusX2 = true;
  context_.board->UpdateAllEquipItemsOutSpeed();
}

// Each call takes one unit off both timers. They end differently: the x2 bonus stops on reaching
// 0, while the current bonus still runs at 0 and stops at -1.
void PlayerData::UpdateBonusTime() {
  if (isBonusX2) {
    bonusX2Time -= 1;
    if (bonusX2Time <= 0) {
      // Cleared before the board recomputes, so the pieces are worked out with the bonus already
      // over.
      isBonusX2 = false;
      context_.board->UpdateAllEquipItemsOutSpeed();
    }
    context_.screens->UpdateBonusTime();
  }
  if (curBonusType != BonusType::None) {
    curBonusTime -= 1;
    if (curBonusTime < 0) SetCurBonusType(BonusType::None);
  }
}

// UpdateBonusTime writes nothing, so time that has run down since the last call here is not in the
// store.
void PlayerData::SaveBonusTime() {
  context_.store->SetInt(PlayerKeys::kBonusX2Time, bonusX2Time);
  context_.store->SetInt(PlayerKeys::kCurBonusType, static_cast<int>(curBonusType));
  context_.store->SetInt(PlayerKeys::kCurBonusTime, curBonusTime);
}

void PlayerData::InitBonusTime() {
  SettingsStore& store = *context_.store;
  bonusX2Time = HoldStoredInRange(PlayerKeys::kBonusX2Time, store.GetInt(PlayerKeys::kBonusX2Time, 0), 0, kIntMax);
  // Set directly and not through AddBonusX2Time, so loading does not ask the board to recompute.
  isBonusX2 = bonusX2Time > 0;
  curBonusType = LoadEnum(PlayerKeys::kCurBonusType, BonusType::None);
  // The x2 bonus has its own timer and is never the current bonus.
  if (curBonusType == BonusType::BonusX2) {
    Log::Error("stored " + std::string(PlayerKeys::kCurBonusType) + " is the x2 bonus, which has its own timer");
    curBonusType = BonusType::None;
  }
  curBonusTime = HoldStoredInRange(PlayerKeys::kCurBonusTime, store.GetInt(PlayerKeys::kCurBonusTime, 0),
                                   kBonusTimeLowest, kBonusDuration);
}

bool PlayerData::IsKnownPiece(int equipId) const {
  // Checks against the current equipment type, so an id can be known on one level and unknown on
  // another.
  return equipId > 0 && context_.tables->GetEquipmentDBData(equipId, curEquipmentType) != nullptr;
}

std::string PlayerData::UnknownPieceLine(int slot, int equipId) {
  return "slot " + std::to_string(slot) + " saved unknown equipment id " + std::to_string(equipId);
}

// Reads pieces of the form index-id: "0-5|1-0|2-x|" gives slot 0 id 5 and slot 1 id 0, and logs
// the third. Indexes are not checked against the board size, and when a slot appears twice the
// later piece wins.
std::map<int, int> PlayerData::ParseSlotInfo(const std::string& text) {
  std::map<int, int> slots;
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto end = rest.find(kSlotSeparator);
    const std::string_view piece = rest.substr(0, end);
    // Without a further separator the rest becomes empty, which ends the loop after a last piece
    // that has no closing mark.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    const auto dash = piece.find(kSlotFieldSeparator);
    // Empty pieces and pieces without a dash are passed over with no log line.
    if (piece.empty() || dash == std::string_view::npos) continue;
    const std::optional<int> index = ParseSlotField(piece.substr(0, dash));
    const std::optional<int> id = ParseSlotField(piece.substr(dash + 1));
    // Saves are written only by the game; a piece that is not two numbers is skipped, not fatal.
    if (!index || !id) {
      Log::Error("slot info piece is not two numbers: " + std::string(piece));
      continue;
    }
    slots[*index] = *id;
  }
  return slots;
}

// Writes every slot from 0 up, with 0 for an empty one: a map holding only slot 1 with id 7 and a
// count of 3 gives "0-0|1-7|2-0|". Entries at or beyond slotCount are left out.
std::string PlayerData::SlotInfoString(const std::map<int, int>& slots, int slotCount) {
  std::string text;
  for (int index = 0; index < slotCount; ++index) {
    const auto it = slots.find(index);
    text += std::to_string(index) + kSlotFieldSeparator + std::to_string(it == slots.end() ? 0 : it->second) +
            kSlotSeparator;
  }
  return text;
}

void PlayerData::InitSlotListInfo() {
  const std::string stored = context_.store->GetString(PlayerKeys::kSlotEquInfo, "");
  Log::Info("int slot info : " + stored);
  slotListInfoDic = ParseSlotInfo(stored);
  slotInfoDataList.clear();
  // Records are added in index order, so a record's position in the list is its slot index;
  // GetPlayerSlotInfoData relies on that.
  for (int index = 0; index < kSlotCount; ++index) {
    auto slot = std::make_unique<PlayerSlotInfoData>(context_);
    slot->Init(index);
    slotInfoDataList.push_back(std::move(slot));
  }
}

void PlayerData::InitRunesDataList() {
  runesDataList.clear();
  // Keeps the table's row order, which sets the order in which UpgradeAllRunes works.
  for (const RunesDBData& row : context_.tables->runesDB.dataList) {
    auto runes = std::make_unique<PlayerRunesData>(context_, *this);
    runes->Init(row);
    runesDataList.push_back(std::move(runes));
  }
}

// The list keeps ownership of the record. An index outside it gives nullptr, which callers must
// check, as SlotItem::Init does.
PlayerSlotInfoData* PlayerData::GetPlayerSlotInfoData(int index) {
  if (index < 0 || index >= static_cast<int>(slotInfoDataList.size())) return nullptr;
  return slotInfoDataList[static_cast<std::size_t>(index)].get();
}

PlayerRunesData* PlayerData::GetPlayerRunesData(int id) {
  for (const auto& runes : runesDataList) {
    if (runes->dbData->id == id) return runes.get();
  }
  return nullptr;
}

void PlayerData::AddRunes(int id, int count) {
  PlayerRunesData* runes = GetPlayerRunesData(id);
  // An id without a rune record is ignored, and the caller is not told.
  if (runes == nullptr) return;
  runes->AddRunes(count);
  runes->SaveRunesCount();
}

void PlayerData::UseRunes(int id, int count) {
  PlayerRunesData* runes = GetPlayerRunesData(id);
  if (runes == nullptr) return;
  // Stores the count only when the runes were really used; a refused use writes nothing.
  if (runes->UseRunes(count)) runes->SaveRunesCount();
}

void PlayerData::UpgradeAllRunes() {
  // By index: an upgrade adds to later records, which the same pass then upgrades in turn.
  for (std::size_t i = 0; i < runesDataList.size(); ++i) runesDataList[i]->Upgrade();
}

}  // namespace rovane
