#include "app/sim/SimBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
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
#include "game/ui/RovUIManager.h"
#include "game/ui/boardscreen/RovMainUI.h"
#include "game/ui/rewards/RovBonusUI.h"

namespace rovane {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// What a rune is worth to a player who reads the rune panel: Profit adds its percent to the slot's
// output and Fortune as much on average (a doubled payout that often); Haste only forges a piece
// higher now and then, worth about half its percent.
constexpr double kHasteWorth = 0.5;
// One second of the game: the player does what fits into it.
constexpr double kSecond = 1.0;

double Worth(const RunesDBData& rune) {
  return rune.effectvalue * (rune.runestype == RunesType::Haste ? kHasteWorth : 1.0);
}

PlayerData& Player() { return *RovDataManager::Instance().playerData; }

// Maps a socket index to the slot's field. Anything but 0 or 1 lands on the third field, so
// callers keep the index below runesSlotCount. A value of 0 or less counts as an empty socket.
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
    // Matched by id, not by position, so the table's order does not matter, but a gap in the ids
    // would read as the last level.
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

SimBot::SimBot(SimPace pace, Listener listener) : pace_(pace), listener_(std::move(listener)) {}

SimBot::~SimBot() = default;

void SimBot::Started(Runtime& runtime) {
  finger_ = std::make_unique<SimFinger>(runtime);
  panels_ = std::make_unique<SimPanels>(runtime, pace_.watchAds);
  busyUntil_ = 0.0;
  nextLook_ = 0.0;
  nextBurst_ = 0.0;
  seenPanel_ = nullptr;
  askedForPanel_ = false;
}

void SimBot::Play(double seconds) {
  if (!finger_) return;
  const PlayerData& player = Player();
  if (player.curLevelDBdata->id != lastLevel_ || player.curMaxEquipmentId > lastHighest_) lastNewPiece_ = seconds;
  lastLevel_ = player.curLevelDBdata->id;
  lastHighest_ = player.curMaxEquipmentId;
  const double end = seconds + kSecond;
  double t = std::max(busyUntil_, seconds);
  if (t >= end) return;
  if (AnswerPanel(seconds, t) || (pace_.watchAds && PressAdOffer(seconds, t))) {
    busyUntil_ = t;
    return;
  }
  // A merge first, the hourglass when a burst is due, then a look through the panels when one is
  // due; the machine does all of them every second.
  while (t < end && !Covered() && MergeOnce(seconds)) {
    t += pace_.dragSeconds;
    if (pace_.dragSeconds > 0.0) break;
  }
  if (t < end && !Covered() && seconds >= nextBurst_) {
    nextBurst_ = seconds + pace_.hourglassEverySeconds;
    TapHourglass(t);
  }
  if (t < end && !Covered() && seconds >= nextLook_) {
    nextLook_ = seconds + pace_.lookEverySeconds;
    t += pace_.lookSeconds + Look(seconds) * pace_.tapSeconds;
    // A panel the look opened is answered first; then the look goes on.
    if (Covered()) nextLook_ = seconds;
  }
  busyUntil_ = t;
}

bool SimBot::AnswerPanel(double seconds, double& t) {
  PanelBase* top = panels_->Top();
  if (top == nullptr) {
    seenPanel_ = nullptr;
    return false;
  }
  if (top != seenPanel_) {
    seenPanel_ = top;
    seenAt_ = seconds;
    listener_.panelOpened(seconds, top->gameObject().name(), !askedForPanel_);
    askedForPanel_ = false;
  }
  // Still reading it, or it is closing and takes no press.
  if (t < seenAt_ + pace_.reactionSeconds) return true;
  const SimPanels::Answer answer = panels_->AnswerOf(*top);
  if (answer.button == nullptr || !finger_->Reaches(*answer.button)) return true;
  finger_->Press(*answer.button);
  t += pace_.tapSeconds + (answer.ad ? kAdSeconds : 0.0);
  if (answer.claim) listener_.claimed(seconds);
  return true;
}

int SimBot::Look(double seconds) {
  int presses = Claim(seconds);
  presses += Advance(seconds);
  presses += Rebirth(seconds);
  if (!Covered()) presses += BuyUpgrades(seconds);
  if (!Covered()) presses += Runes(seconds);
  return presses;
}

int SimBot::Claim(double seconds) {
  PlayerData& player = Player();
  PlayerPurchases purchases = PanelSupport::Purchases();
  int presses = 0;
  const auto claimed = [&] {
    ++presses;
    listener_.claimed(seconds);
  };
  for (const DailyRewardDBData& day : RovDataManager::Instance().tables().dailyRewardDB.dataList) {
    if (player.CanGetDailyReward(day) && player.GetDailyReward(day).ok()) claimed();
  }
  for (const auto& achievement : RovAchievementManager::Instance().playerAchDataList) {
    if (achievement->achState != AchState::CanGetReward) continue;
    if (purchases.ClaimAchievement(*achievement).ok()) claimed();
  }
  for (const BoxCountTarget& target : kBoxCountTargets) {
    if (purchases.ClaimBoxCountReward(target.id).ok()) claimed();
  }
  // A daily box opens its panel: the player answers it before going on.
  if (Covered()) askedForPanel_ = true;
  return presses;
}

bool SimBot::MergeOnce(double seconds) {
  RovGamePlay& board = RovGamePlay::Instance();
  std::vector<int> ids;
  for (const SlotItem* slot : board.slotList) {
    const EquipmentItem* piece = slot->equipmentItem;
    ids.push_back(piece != nullptr && !board.IsInPendingMerge(*piece) ? piece->dbData->id : 0);
  }
  const std::vector<std::pair<int, int>> merges = SimChoices::FindMerges(ids, Player().curLevelDBdata->maxequipmentid);
  if (merges.empty()) return false;
  const auto [from, to] = merges.front();
  const EquipmentItem& piece = *board.slotList[static_cast<std::size_t>(from)]->equipmentItem;
  if (!finger_->Drag(piece, *board.slotList[static_cast<std::size_t>(to)])) return false;
  listener_.merged(seconds);
  return true;
}

int SimBot::Advance(double seconds) {
  const LevelDBData* next = NextLevelRow();
  if (next == nullptr || !LevelComplete()) return 0;
  if (!PanelSupport::Purchases().BuyNextLevel(next->equipmenttype).ok()) return 0;
  listener_.purchased(seconds, "level");
  return 1;
}

double SimBot::SecondsToNextLevel() const {
  const LevelDBData* next = NextLevelRow();
  if (next == nullptr) return kInfinity;
  // With a cost of 1000, gold of 400, output of 10 and a full board's 50, 600 is missing at a mean
  // pace of 30, which gives 20 seconds.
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
  // Without a row for the top piece the full board counts as 0, so SecondsToNextLevel works with
  // half of today's output.
  if (top == nullptr) return 0.0;
  return EquipmentItem::BaseOutput(*top).ToDouble() * (1.0 + player.prestigeProfit) * PlayerData::kSlotCount;
}

// Gathers the input for RebirthPays. With the level incomplete and the last new piece at 300, a
// call at 420 reports 120 seconds to the next step, so the longer a run stalls, the more a rebirth
// appeals.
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

int SimBot::Rebirth(double seconds) {
  if (!SimChoices::RebirthPays(RebirthState(seconds))) return 0;
  if (pace_.watchAds) {
    // The prestige panel's ad button, confirmed: the stones count twice once the ad has played.
    RovUIManager::Instance().rewardedAds().ShowRewardVideo([this, seconds] {
      if (!Player().Prestige(true).ok()) return;
      runStart_ = seconds;
      listener_.reborn(seconds);
    });
    busyUntil_ = std::max(busyUntil_, seconds) + kAdSeconds;
    return 1;
  }
  if (!Player().Prestige(false).ok()) return 0;
  runStart_ = seconds;
  listener_.reborn(seconds);
  return 1;
}

SimChoices::Forge SimBot::ForgeNow() const {
  const PlayerData& player = Player();
  SimChoices::Forge forge;
  forge.spawnTime = player.spawnTime;
  forge.doubleChance = player.doubleForgeChance;
  forge.nbChance = player.nbForgeChance;
  forge.curId = player.curEquipmentId;
  forge.maxId = player.curLevelDBdata->maxequipmentid;
  // SimChoices reads output by position, with index 0 as id 1, so the rows must run in id order
  // from 1. An unknown equipment type leaves the list empty, and OutputOf then returns 0.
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
    // Starts with a gain of 0, which SoonestPayback skips. A maxed upgrade is still added to the
    // list, so the returned index also fits upgradeStanardDataList.
    SimChoices::Option option{upgrade->upgradeCost.ToDouble(), 0.0};
    if (!upgrade->isMaxLevel) {
      const SimChoices::Upgrade step{upgrade->dbData->upgradetype, upgrade->effectValue,
                                     upgrade->effectValue + upgrade->dbData->effectvalueadd, option.cost};
      option.gain = SimChoices::Gain(forge, step);
    }
    options.push_back(option);
  }
  // With gold of 100 and output of 10, a cost of 300 with gain 20 takes 20 + 15 = 35 seconds and
  // beats a cost of 100 with gain 2, which takes 50. The choice may therefore be one the player
  // cannot afford yet.
  return SimChoices::SoonestPayback(options, player.goldCount.ToDouble(), forge.outputPerSecond);
}

int SimBot::BuyUpgrades(double seconds) {
  PlayerData& player = Player();
  int bought = 0;
  for (; bought < kMaxPurchasesPerLook; ++bought) {
    const std::optional<std::size_t> choice = ChooseUpgrade();
    if (!choice) break;
    PlayerUpgradeStanardData& upgrade = *player.upgradeStanardDataList[*choice];
    if (player.goldCount < upgrade.upgradeCost) break;
    // Once the level is complete, gold goes to the next level unless the upgrade earns its price
    // back before the level could be bought anyway.
    if (LevelComplete() && NextLevelRow() != nullptr) {
      const SimChoices::Forge forge = ForgeNow();
      const SimChoices::Upgrade step{upgrade.dbData->upgradetype, upgrade.effectValue,
                                     upgrade.effectValue + upgrade.dbData->effectvalueadd,
                                     upgrade.upgradeCost.ToDouble()};
      const double gain = SimChoices::Gain(forge, step);
      if (gain <= 0.0 || step.cost / gain >= SecondsToNextLevel()) break;
    }
    if (!PanelSupport::Purchases().BuyUpgrade(upgrade).ok()) break;
    listener_.purchased(seconds, "upgrade");
  }
  return bought;
}

int SimBot::SocketRunes(double /*seconds*/) {
  PlayerData& player = Player();
  PlayerPurchases purchases = PanelSupport::Purchases();
  int presses = 0;
  for (const auto& slot : player.slotInfoDataList) {
    for (int k = 0; k < slot->runesSlotCount; ++k) {
      const PlayerRunesData* best = nullptr;
      for (const auto& runes : player.runesDataList) {
        if (runes->count > 0 && (best == nullptr || Worth(*runes->dbData) > Worth(*best->dbData))) best = runes.get();
      }
      if (best == nullptr) return presses;
      // An empty socket takes the best spare rune; a full one only a better one (its own goes back).
      const int socketed = *SocketField(*slot, k);
      const RunesDBData* now = socketed > 0 ? RovDataManager::Instance().GetRunesDBData(socketed) : nullptr;
      if (now != nullptr && Worth(*now) >= Worth(*best->dbData)) continue;
      if (purchases.SocketRune(*slot, k, best->dbData->id).ok()) ++presses;
    }
  }
  return presses;
}

bool SimBot::OpenSocket() {
  PlayerData& player = Player();
  for (const auto& slot : player.slotInfoDataList) {
    if (slot->runesSlotCount >= PlayerSlotInfoData::kMaxRunesSlotCount) continue;
    return PanelSupport::Purchases().OpenRunesSlot(*slot).ok();
  }
  return false;
}

bool SimBot::BoxWorthBuying(const BoxDBData& box) {
  // A box is worth its price while one of its runes would beat the worst rune socketed (an empty
  // socket holds nothing): once every socket holds its best, more boxes change nothing.
  double best = 0.0;
  for (const std::vector<int>* list : {&box.runeslist1, &box.runeslist2}) {
    for (const int id : *list) {
      if (const RunesDBData* rune = RovDataManager::Instance().GetRunesDBData(id)) best = std::max(best, Worth(*rune));
    }
  }
  double worst = kInfinity;
  for (const auto& slot : Player().slotInfoDataList) {
    for (int k = 0; k < slot->runesSlotCount; ++k) {
      const int id = *SocketField(*slot, k);
      const RunesDBData* rune = id > 0 ? RovDataManager::Instance().GetRunesDBData(id) : nullptr;
      worst = std::min(worst, rune != nullptr ? Worth(*rune) : 0.0);
    }
  }
  return best > worst;
}

bool SimBot::BuyBox() {
  const PlayerData& player = Player();
  const BoxDBData* dearest = nullptr;
  for (const BoxDBData& box : RovDataManager::Instance().tables().boxDB.dataList) {
    if (BigNumber(box.opencost) > player.diamondCount || !BoxWorthBuying(box)) continue;
    if (dearest == nullptr || box.opencost > dearest->opencost) dearest = &box;
  }
  return dearest != nullptr && PanelSupport::Purchases().BuyBox(dearest->id).ok();
}

int SimBot::Runes(double seconds) {
  int presses = 0;
  for (int bought = 0; bought < kMaxPurchasesPerLook && !Covered(); ++bought) {
    presses += SocketRunes(seconds);
    const PlayerData& player = Player();
    const bool spare = std::any_of(player.runesDataList.begin(), player.runesDataList.end(),
                                   [](const auto& runes) { return runes->count > 0; });
    // Spare runes: three of a kind make one of the next.
    if (spare) {
      static_cast<void>(PanelSupport::Purchases().UpgradeAllRunes());
      ++presses;
    }
    // Diamonds go to a new socket first (it keeps what it takes), then to the dearest box worth it.
    if (OpenSocket()) {
      listener_.purchased(seconds, "socket");
      ++presses;
      continue;
    }
    if (!BuyBox()) return presses;
    // The box opens its panel, which the player reads and closes before anything else.
    askedForPanel_ = true;
    listener_.purchased(seconds, "box");
    ++presses;
  }
  return presses;
}

void SimBot::TapHourglass(double& t) {
  const RovGamePlay& board = RovGamePlay::Instance();
  const bool room = std::any_of(board.slotList.begin(), board.slotList.end(),
                                [](const SlotItem* slot) { return slot->slotState == SlotState::Empty; });
  if (!room) return;
  const Button& hourglass = *RovUIManager::Instance().mainUI->addTimeBtn;
  for (int tap = 0; tap < pace_.hourglassTaps; ++tap) {
    if (!finger_->Press(hourglass)) return;
    t += pace_.tapSeconds;
  }
}

bool SimBot::PressAdOffer(double seconds, double& t) {
  const PlayerData& player = Player();
  RovMainUI& main = *RovUIManager::Instance().mainUI;
  Button* offer = nullptr;
  if (!player.clickMerge) {
    offer = main.autoMergeBtn;
  } else if (!player.isBonusX2) {
    offer = main.bonusGoldx2Btn;
  } else if (main.bonusBtn->gameObject().activeSelf()) {
    offer = main.bonusBtn;
  }
  if (seconds < nextAdOffer_) return false;
  if (offer != nullptr && finger_->Reaches(*offer)) {
    // Its panel (or message box) opens and is answered with the ad; the next offer is looked at once
    // that ad could have played, so an ad that was not ready does not hold the player.
    nextAdOffer_ = seconds + kAdSeconds;
    askedForPanel_ = true;
    finger_->Press(*offer);
    t += pace_.tapSeconds;
    return true;
  }
  if (seconds < nextDiamondAd_) return false;
  nextDiamondAd_ = seconds + kDiamondAdGapSeconds;
  RovUIManager::Instance().rewardedAds().ShowRewardVideo(
      [] { static_cast<void>(PanelSupport::Purchases().EarnDiamond(PlayerPurchases::kAdDiamondReward)); });
  t += kAdSeconds;
  return true;
}

}  // namespace rovane
