#include "app/sim/SimBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/MessageBoxUI.h"
#include "framework/ui/UIManager.h"
#include "game/board/EquipmentItem.h"
#include "game/board/RovGamePlay.h"
#include "game/board/SlotItem.h"
#include "game/core/AchievementPlayerData.h"
#include "game/core/BoxCountTarget.h"
#include "game/core/PlayerData.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/RovDataManager.h"
#include "game/db/EquipmentDBData.h"
#include "game/db/LevelDBData.h"
#include "game/db/RunesDBData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovBonusUI.h"
#include "game/ui/RovMainUI.h"
#include "game/ui/RovUIManager.h"

namespace rovane {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A lucky box yields this many runes; the bot buys one when they all find a socket.
constexpr int kRunesPerBox = 6;
// Profit runes first (they raise output at once), then Fortune (doubled payouts), then Haste.
constexpr std::array<RunesType, 3> kRunePreference = {RunesType::Profit, RunesType::Fortune, RunesType::Haste};

PlayerData& Player() { return *RovDataManager::Instance().playerData; }

int* SocketField(PlayerSlotInfoData& slot, int index) {
  switch (index) {
    case 0:
      return &slot.runes1Id;
    case 1:
      return &slot.runes2Id;
    default:
      return &slot.runes3Id;
  }
}

// The level after the current one, or nullptr at the last.
const LevelDBData* NextLevelRow() {
  const PlayerData& player = Player();
  for (const LevelDBData& row : RovDataManager::Instance().tables().levelDB.dataList) {
    if (row.id == player.curLevelDBdata->id + 1) return &row;
  }
  return nullptr;
}

bool LevelComplete() {
  const PlayerData& player = Player();
  return player.curMaxEquipmentId >= player.curLevelDBdata->maxequipmentid;
}

double Output() { return RovGamePlay::Instance().totalOutputSpeed.ToDouble(); }

}  // namespace

void SimBot::Play(double seconds) {
  const PlayerData& player = Player();
  if (player.curLevelDBdata->id != lastLevel_ || player.curMaxEquipmentId > lastHighest_) lastNewPiece_ = seconds;
  lastLevel_ = player.curLevelDBdata->id;
  lastHighest_ = player.curMaxEquipmentId;
  if (strategy_ != SimStrategy::Idle) TapHourglass();
  if (strategy_ == SimStrategy::Ads) WatchAds(seconds);
  if (seconds < nextVisit_) return;
  nextVisit_ = seconds + (strategy_ == SimStrategy::Idle ? kIdleVisitSeconds : 0.0);
  Claim(seconds);
  Merge(seconds);
  Advance();
  Rebirth(seconds);
  BuyUpgrades();
  Runes();
}

void SimBot::Claim(double seconds) {
  PlayerData& player = Player();
  PlayerPurchases purchases = PanelSupport::Purchases();
  for (const DailyRewardDBData& day : RovDataManager::Instance().tables().dailyRewardDB.dataList) {
    if (player.CanGetDailyReward(day) && player.GetDailyReward(day).ok()) listener_.claimed(seconds);
  }
  for (const auto& achievement : RovAchievementManager::Instance().playerAchDataList) {
    if (achievement->achState != AchState::CanGetReward) continue;
    if (purchases.ClaimAchievement(*achievement).ok()) listener_.claimed(seconds);
  }
  for (const BoxCountTarget& target : kBoxCountTargets) {
    if (purchases.ClaimBoxCountReward(target.id).ok()) listener_.claimed(seconds);
  }
}

void SimBot::Merge(double seconds) {
  RovGamePlay& board = RovGamePlay::Instance();
  // Each merge frees a slot and may make a new pair; the board holds at most one pair per two slots.
  for (int round = 0; round < PlayerData::kSlotCount; ++round) {
    std::vector<int> ids;
    for (const SlotItem* slot : board.slotList) {
      const EquipmentItem* piece = slot->equipmentItem;
      ids.push_back(piece != nullptr && !board.IsInPendingMerge(*piece) ? piece->dbData->id : 0);
    }
    const std::vector<std::pair<int, int>> merges =
        SimChoices::FindMerges(ids, Player().curLevelDBdata->maxequipmentid);
    if (merges.empty()) return;
    for (const auto& [from, to] : merges) {
      EquipmentItem& piece = *board.slotList[static_cast<std::size_t>(from)]->equipmentItem;
      // What the drag component reports as the piece is carried onto the other slot and let go.
      piece.DragStarted();
      piece.tempSlot = board.slotList[static_cast<std::size_t>(to)];
      piece.DragEnded();
      listener_.merged(seconds);
    }
  }
}

void SimBot::Advance() {
  const LevelDBData* next = NextLevelRow();
  if (next == nullptr || !LevelComplete()) return;
  static_cast<void>(PanelSupport::Purchases().BuyNextLevel(next->equipmenttype));
}

double SimBot::SecondsToNextLevel() const {
  const LevelDBData* next = NextLevelRow();
  if (next == nullptr) return kInfinity;
  const double missing = std::max(0.0, BigNumber::Parse(next->unlockcost).ToDouble() - Player().goldCount.ToDouble());
  if (missing <= 0.0) return 0.0;
  // While the player saves, the board fills with the level's highest pieces: the pace rises from
  // today's output towards a full board's.
  const double output = (Output() + FullBoardOutput()) / 2.0;
  return output > 0.0 ? missing / output : kInfinity;
}

double SimBot::FullBoardOutput() const {
  const PlayerData& player = Player();
  const EquipmentDBData* top =
      RovDataManager::Instance().GetEquipmentDBData(player.curLevelDBdata->maxequipmentid, player.curEquipmentType);
  if (top == nullptr) return 0.0;
  return EquipmentItem::BaseOutput(*top).ToDouble() * (1.0 + player.prestigeProfit) * PlayerData::kSlotCount;
}

SimChoices::Rebirth SimBot::RebirthState(double seconds) const {
  const PlayerData& player = Player();
  SimChoices::Rebirth state;
  state.waitingStones = player.canGetPrestigeCount;
  state.ownedStones = player.curPrestigeCount;
  state.runSeconds = seconds - runStart_;
  // Until the level is complete, the next step is its next new piece: how long the run has gone
  // without one says how far off that is.
  state.secondsToNext = LevelComplete() ? SecondsToNextLevel() : seconds - lastNewPiece_;
  return state;
}

void SimBot::Rebirth(double seconds) {
  if (!SimChoices::RebirthPays(RebirthState(seconds))) return;
  if (strategy_ == SimStrategy::Ads && AdReady(seconds)) {
    nextAd_ = seconds + kAdGapSeconds;
    // The prestige panel's ad button, confirmed: the stones count twice once the ad has played.
    RovUIManager::Instance().rewardedAds().ShowRewardVideo([this, seconds] {
      if (!Player().Prestige(true).ok()) return;
      runStart_ = seconds;
      listener_.reborn(seconds);
    });
    return;
  }
  if (strategy_ == SimStrategy::Ads) return;
  if (!Player().Prestige(false).ok()) return;
  runStart_ = seconds;
  listener_.reborn(seconds);
}

SimChoices::Forge SimBot::ForgeNow() const {
  const PlayerData& player = Player();
  SimChoices::Forge forge;
  forge.spawnTime = player.spawnTime;
  forge.doubleChance = player.doubleForgeChance;
  forge.nbChance = player.nbForgeChance;
  forge.curId = player.curEquipmentId;
  forge.maxId = player.curLevelDBdata->maxequipmentid;
  const auto rows = RovDataManager::Instance().equipmentDBListDic.find(player.curEquipmentType);
  if (rows != RovDataManager::Instance().equipmentDBListDic.end()) {
    for (const EquipmentDBData* row : rows->second) forge.output.push_back(EquipmentItem::BaseOutput(*row).ToDouble());
  }
  for (const SlotItem* slot : RovGamePlay::Instance().slotList) {
    forge.boardIds.push_back(slot->equipmentItem != nullptr ? slot->equipmentItem->dbData->id : 0);
  }
  forge.outputPerSecond = Output();
  return forge;
}

std::optional<std::size_t> SimBot::ChooseUpgrade() const {
  const PlayerData& player = Player();
  const SimChoices::Forge forge = ForgeNow();
  std::vector<SimChoices::Option> options;
  for (const auto& upgrade : player.upgradeStanardDataList) {
    SimChoices::Option option{upgrade->upgradeCost.ToDouble(), 0.0};
    if (!upgrade->isMaxLevel) {
      const SimChoices::Upgrade step{upgrade->dbData->upgradetype, upgrade->effectValue,
                                     upgrade->effectValue + upgrade->dbData->effectvalueadd, option.cost};
      option.gain = SimChoices::Gain(forge, step);
    }
    options.push_back(option);
  }
  return SimChoices::SoonestPayback(options, player.goldCount.ToDouble(), forge.outputPerSecond);
}

void SimBot::BuyUpgrades() {
  PlayerData& player = Player();
  for (int bought = 0; bought < kMaxPurchasesPerVisit; ++bought) {
    const std::optional<std::size_t> choice = ChooseUpgrade();
    if (!choice) return;
    PlayerUpgradeStanardData& upgrade = *player.upgradeStanardDataList[*choice];
    if (player.goldCount < upgrade.upgradeCost) return;
    // Once the level is complete, gold goes to the next level unless the upgrade earns its price
    // back before the level could be bought anyway.
    if (LevelComplete() && NextLevelRow() != nullptr) {
      const SimChoices::Forge forge = ForgeNow();
      const SimChoices::Upgrade step{upgrade.dbData->upgradetype, upgrade.effectValue,
                                     upgrade.effectValue + upgrade.dbData->effectvalueadd,
                                     upgrade.upgradeCost.ToDouble()};
      const double gain = SimChoices::Gain(forge, step);
      if (gain <= 0.0 || step.cost / gain >= SecondsToNextLevel()) return;
    }
    if (!PanelSupport::Purchases().BuyUpgrade(upgrade).ok()) return;
  }
}

int SimBot::FreeSockets() const {
  int free = 0;
  for (const auto& slot : Player().slotInfoDataList) {
    for (int k = 0; k < slot->runesSlotCount; ++k) free += *SocketField(*slot, k) <= 0 ? 1 : 0;
  }
  return free;
}

void SimBot::SocketRunes() {
  PlayerData& player = Player();
  PlayerPurchases purchases = PanelSupport::Purchases();
  for (const auto& slot : player.slotInfoDataList) {
    for (int k = 0; k < slot->runesSlotCount; ++k) {
      if (*SocketField(*slot, k) > 0) continue;
      const PlayerRunesData* best = nullptr;
      for (const RunesType type : kRunePreference) {
        for (const auto& runes : player.runesDataList) {
          if (runes->count <= 0 || runes->dbData->runestype != type) continue;
          if (best == nullptr || runes->dbData->effectvalue > best->dbData->effectvalue) best = runes.get();
        }
        if (best != nullptr) break;
      }
      if (best == nullptr) return;
      if (!purchases.SocketRune(*slot, k, best->dbData->id).ok()) return;
    }
  }
}

bool SimBot::OpenSocket() {
  PlayerData& player = Player();
  for (const auto& slot : player.slotInfoDataList) {
    if (slot->runesSlotCount >= PlayerSlotInfoData::kMaxRunesSlotCount) continue;
    return PanelSupport::Purchases().OpenRunesSlot(*slot).ok();
  }
  return false;
}

bool SimBot::BuyBox() {
  const PlayerData& player = Player();
  const BoxDBData* dearest = nullptr;
  for (const BoxDBData& box : RovDataManager::Instance().tables().boxDB.dataList) {
    if (BigNumber(box.opencost) <= player.diamondCount && (dearest == nullptr || box.opencost > dearest->opencost))
      dearest = &box;
  }
  return dearest != nullptr && PanelSupport::Purchases().BuyBox(dearest->id).ok();
}

void SimBot::Runes() {
  for (int bought = 0; bought < kMaxPurchasesPerVisit; ++bought) {
    SocketRunes();
    const PlayerData& player = Player();
    const bool spare = std::any_of(player.runesDataList.begin(), player.runesDataList.end(),
                                   [](const auto& runes) { return runes->count > 0; });
    if (spare) {
      // Every socket is full: three runes of a kind make one of the next, or a new socket takes them.
      static_cast<void>(PanelSupport::Purchases().UpgradeAllRunes());
      if (!OpenSocket()) return;
      continue;
    }
    if (FreeSockets() < kRunesPerBox || !BuyBox()) return;
  }
}

void SimBot::TapHourglass() {
  const RovGamePlay& board = RovGamePlay::Instance();
  const bool room = std::any_of(board.slotList.begin(), board.slotList.end(),
                                [](const SlotItem* slot) { return slot->slotState == SlotState::Empty; });
  if (!room) return;
  for (int tap = 0; tap < kHourglassTapsPerSecond; ++tap) RovUIManager::Instance().mainUI->addTimeBtn->Click();
}

void SimBot::WatchAds(double seconds) {
  if (!AdReady(seconds)) return;
  PlayerData& player = Player();
  RovMainUI& main = *RovUIManager::Instance().mainUI;
  RovBonusUI* bonus = RovUIManager::Instance().bonusUI;
  if (!player.clickMerge) {
    main.autoMergeBtn->Click();
    UIManager::Instance().messageBoxUI->okButton->Click();
  } else if (!player.isBonusX2 && bonus != nullptr) {
    main.bonusGoldx2Btn->Click();
    bonus->adBtn->Click();
  } else if (main.bonusBtn->gameObject().activeSelf() && bonus != nullptr) {
    main.bonusBtn->Click();
    bonus->adBtn->Click();
  } else if (seconds >= nextDiamondAd_) {
    nextDiamondAd_ = seconds + kDiamondAdGapSeconds;
    RovUIManager::Instance().rewardedAds().ShowRewardVideo(
        [] { static_cast<void>(PanelSupport::Purchases().EarnDiamond(PlayerPurchases::kAdDiamondReward)); });
  } else {
    return;
  }
  nextAd_ = seconds + kAdGapSeconds;
}

}  // namespace rovane
