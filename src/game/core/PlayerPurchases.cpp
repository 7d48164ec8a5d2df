#include "game/core/PlayerPurchases.h"

#include <map>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "game/core/AchievementPlayerData.h"
#include "game/core/BoxCountTarget.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/RovGameManager.h"
#include "game/core/StoreCommit.h"
#include "game/db/GameTables.h"
#include "shell/giftcode/GCResponseData.h"

namespace rovane {

namespace {

PurchaseResult Unknown() { return PurchaseResult::Refused(PurchaseStatus::UnknownItem, ""); }
PurchaseResult NoGold() { return PurchaseResult::Refused(PurchaseStatus::NoGold, "nogold"); }
PurchaseResult NoDiamond() { return PurchaseResult::Refused(PurchaseStatus::NoDiamond, "noDiamond"); }
PurchaseResult MaxLevel() { return PurchaseResult::Refused(PurchaseStatus::MaxLevel, "maxLevelTip"); }
PurchaseResult NoRunes() { return PurchaseResult::Refused(PurchaseStatus::NoRunes, "noRunes"); }

// What one rune record's upgrade does to the counts: every whole upgrade cost becomes one rune of
// the next quality (the next id).
void UpgradeCounts(const RunesDBData& row, std::map<int, int>& counts) {
  if (row.runeslevel == RunesLevel::Legendary || row.upgradecost <= 0) return;
  const int upgrades = counts[row.id] / row.upgradecost;
  counts[row.id] -= upgrades * row.upgradecost;
  counts[row.id + 1] += upgrades;
}

// The inventory's counts by rune id.
std::map<int, int> RuneCounts(const PlayerData& profile) {
  std::map<int, int> counts;
  for (const auto& runes : profile.runesDataList) counts[runes->dbData->id] = runes->count;
  return counts;
}

// How `after` differs from the inventory.
std::map<int, int> RuneDeltas(const PlayerData& profile, const std::map<int, int>& after) {
  std::map<int, int> before = RuneCounts(profile);
  std::map<int, int> deltas;
  for (const auto& [id, count] : after) {
    if (count != before[id]) deltas[id] = count - before[id];
  }
  return deltas;
}

}  // namespace

PurchaseResult PlayerPurchases::CheckBuyUpgrade(const PlayerUpgradeStanardData& upgrade) const {
  if (upgrade.isMaxLevel) return MaxLevel();
  if (!(profile_->goldCount >= upgrade.upgradeCost)) return NoGold();
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::BuyUpgrade(PlayerUpgradeStanardData& upgrade) {
  if (const PurchaseResult check = CheckBuyUpgrade(upgrade); !check.ok()) return check;
  const std::string key = PlayerKeys::UpgradeLevel(upgrade.dbData->id, profile_->curEquipmentType);
  const bool committed = CommitBatch(*context_.store, [&] {
    profile_->WriteGold(profile_->goldCount - upgrade.upgradeCost);
    context_.store->SetInt(key, upgrade.level + 1);
  });
  if (!committed) return PurchaseResult::NotSaved();
  profile_->UseGold(upgrade.upgradeCost);
  upgrade.Upgrade();
  return PurchaseResult::Done();
}

// Levels are ranked by id alone. With level 3 current, 1 and 2 are Finish, 4 is NextLevel and 5
// upwards is Lock; with no current level the rank is 0, which makes level 1 the next.
LevelState PlayerPurchases::GetLevelState(const LevelDBData& level) const {
  const int current = profile_->curLevelDBdata != nullptr ? profile_->curLevelDBdata->id : 0;
  if (level.id == current) return LevelState::Cur;
  if (level.id == current + 1) return LevelState::NextLevel;
  if (level.id < current) return LevelState::Finish;
  return LevelState::Lock;
}

PurchaseResult PlayerPurchases::CheckBuyNextLevel(EquipmentType equipType) const {
  const LevelDBData* level = context_.tables->GetLevelDBData(equipType);
  if (level == nullptr) return Unknown();
  switch (GetLevelState(*level)) {
    case LevelState::Cur:
      return PurchaseResult::Refused(PurchaseStatus::NotNextLevel, "cur level");
    case LevelState::Finish:
      return PurchaseResult::Refused(PurchaseStatus::NotNextLevel, "finish level");
    case LevelState::Lock:
    case LevelState::None:
      return PurchaseResult::Refused(PurchaseStatus::NotNextLevel, "lock level");
    case LevelState::NextLevel:
      break;
  }
  if (profile_->curMaxEquipmentId < profile_->curLevelDBdata->maxequipmentid)
    return PurchaseResult::Refused(PurchaseStatus::LevelNotFinished, "levelNotFinished");
  if (!(profile_->goldCount >= BigNumber::Parse(level->unlockcost))) return NoGold();
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::BuyNextLevel(EquipmentType equipType) {
  if (const PurchaseResult check = CheckBuyNextLevel(equipType); !check.ok()) return check;
  // The level starts with its own gold, which replaces what is left after the price.
  if (!CommitBatch(*context_.store, [&] { profile_->WriteLevelStart(equipType); })) return PurchaseResult::NotSaved();
  profile_->NextLevel(equipType);
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::CheckOpenRunesSlot(const PlayerSlotInfoData& slot) const {
  if (slot.runesSlotCount >= PlayerSlotInfoData::kMaxRunesSlotCount) return MaxLevel();
  if (profile_->diamondCount.ToDouble() < slot.upgradeCost) return NoDiamond();
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::OpenRunesSlot(PlayerSlotInfoData& slot) {
  if (const PurchaseResult check = CheckOpenRunesSlot(slot); !check.ok()) return check;
  const bool committed = CommitBatch(*context_.store, [&] {
    profile_->WriteDiamond(profile_->diamondCount - static_cast<double>(slot.upgradeCost));
    context_.store->SetInt(PlayerKeys::SlotRunesSlotCount(slot.slotIndex), slot.runesSlotCount + 1);
  });
  if (!committed) return PurchaseResult::NotSaved();
  profile_->UseDiamond(slot.upgradeCost);
  slot.UnLockNewRunesSlot();
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::CheckSocketRune(const PlayerSlotInfoData& slot, int runesIndex, int runesId) const {
  if (runesIndex < 0 || runesIndex >= slot.runesSlotCount)
    return PurchaseResult::Refused(PurchaseStatus::NoSocket, "noSocket");
  const PlayerRunesData* runes = profile_->GetPlayerRunesData(runesId);
  if (runes == nullptr) return Unknown();
  if (runes->count <= 0) return NoRunes();
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::SocketRune(PlayerSlotInfoData& slot, int runesIndex, int runesId) {
  if (const PurchaseResult check = CheckSocketRune(slot, runesIndex, runesId); !check.ok()) return check;
  const int replaced = slot.RuneIdAt(runesIndex);
  std::map<int, int> deltas{{runesId, -1}};
  if (replaced > 0) deltas[replaced] += 1;
  const bool committed = CommitBatch(*context_.store, [&] {
    profile_->WriteRunes(deltas);
    context_.store->SetInt(PlayerKeys::SlotRune(slot.slotIndex, runesIndex), runesId);
  });
  if (!committed) return PurchaseResult::NotSaved();
  if (replaced > 0) {
    slot.UnuseRunes(runesIndex);
    profile_->AddRunes(replaced, 1);
  }
  profile_->UseRunes(runesId, 1);
  slot.UseRunes(runesIndex, runesId);
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::CheckUnsocketRune(const PlayerSlotInfoData& slot, int runesIndex) const {
  if (slot.RuneIdAt(runesIndex) <= 0) return PurchaseResult::Refused(PurchaseStatus::NoRunes, "");
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::UnsocketRune(PlayerSlotInfoData& slot, int runesIndex) {
  if (const PurchaseResult check = CheckUnsocketRune(slot, runesIndex); !check.ok()) return check;
  const int runesId = slot.RuneIdAt(runesIndex);
  const bool committed = CommitBatch(*context_.store, [&] {
    profile_->WriteRunes({{runesId, 1}});
    context_.store->SetInt(PlayerKeys::SlotRune(slot.slotIndex, runesIndex), 0);
  });
  if (!committed) return PurchaseResult::NotSaved();
  slot.UnuseRunes(runesIndex);
  profile_->AddRunes(runesId, 1);
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::CheckUpgradeRunes(const PlayerRunesData& runes) const {
  if (runes.dbData->runeslevel == RunesLevel::Legendary) return MaxLevel();
  if (runes.dbData->upgradecost <= 0 || runes.count < runes.dbData->upgradecost) return NoRunes();
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::UpgradeRunes(PlayerRunesData& runes) {
  if (const PurchaseResult check = CheckUpgradeRunes(runes); !check.ok()) return check;
  std::map<int, int> counts = RuneCounts(*profile_);
  UpgradeCounts(*runes.dbData, counts);
  if (!CommitBatch(*context_.store, [&] { profile_->WriteRunes(RuneDeltas(*profile_, counts)); }))
    return PurchaseResult::NotSaved();
  runes.Upgrade();
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::CheckUpgradeAllRunes() const {
  for (const auto& runes : profile_->runesDataList) {
    if (CheckUpgradeRunes(*runes).ok()) return PurchaseResult::Done();
  }
  return NoRunes();
}

PurchaseResult PlayerPurchases::UpgradeAllRunes() {
  if (const PurchaseResult check = CheckUpgradeAllRunes(); !check.ok()) return check;
  std::map<int, int> counts = RuneCounts(*profile_);
  for (const auto& runes : profile_->runesDataList) UpgradeCounts(*runes->dbData, counts);
  if (!CommitBatch(*context_.store, [&] { profile_->WriteRunes(RuneDeltas(*profile_, counts)); }))
    return PurchaseResult::NotSaved();
  profile_->UpgradeAllRunes();
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::CheckBuyBox(int boxId) const {
  const BoxDBData* box = context_.tables->GetBoxDB(boxId);
  if (box == nullptr) return Unknown();
  if (profile_->diamondCount.ToDouble() < box->opencost) return NoDiamond();
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::BuyBox(int boxId) {
  if (const PurchaseResult check = CheckBuyBox(boxId); !check.ok()) return check;
  const BoxDBData& box = *context_.tables->GetBoxDB(boxId);
  const std::vector<int> runes = context_.game->DrawBox(box);
  const bool committed = CommitBatch(*context_.store, [&] {
    profile_->WriteDiamond(profile_->diamondCount - static_cast<double>(box.opencost));
    profile_->WriteBoxesOpened({runes});
  });
  if (!committed) return PurchaseResult::NotSaved();
  profile_->UseDiamond(box.opencost);
  context_.game->OpenBox(box, runes);
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::CheckClaimBoxCountReward(int targetId) const {
  const BoxCountTarget* target = FindBoxCountTarget(targetId);
  if (target == nullptr) return Unknown();
  if (profile_->IsBoxCountRewardGet(targetId))
    return PurchaseResult::Refused(PurchaseStatus::AlreadyClaimed, "alreadyClaimed");
  if (profile_->todayBoxCount < target->targetCount)
    return PurchaseResult::Refused(PurchaseStatus::TargetNotReached, "notReached");
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::ClaimBoxCountReward(int targetId) {
  if (const PurchaseResult check = CheckClaimBoxCountReward(targetId); !check.ok()) return check;
  const BoxCountTarget& target = *FindBoxCountTarget(targetId);
  const bool committed = CommitBatch(*context_.store, [&] {
    profile_->WriteDiamond(profile_->diamondCount + static_cast<double>(target.rewardCount));
    context_.store->SetInt(PlayerKeys::BoxRewardGet(targetId), 1);
  });
  if (!committed) return PurchaseResult::NotSaved();
  profile_->AddDiamond(target.rewardCount, true);
  profile_->GetBoxCountReward(targetId);
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::CheckClaimAchievement(const AchievementPlayerData& achievement) const {
  if (achievement.achState == AchState::Finish)
    return PurchaseResult::Refused(PurchaseStatus::AlreadyClaimed, "alreadyClaimed");
  if (achievement.achState != AchState::CanGetReward)
    return PurchaseResult::Refused(PurchaseStatus::TargetNotReached, "notReached");
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::ClaimAchievement(AchievementPlayerData& achievement) {
  if (const PurchaseResult check = CheckClaimAchievement(achievement); !check.ok()) return check;
  const bool committed = CommitBatch(*context_.store, [&] {
    profile_->WriteDiamond(profile_->diamondCount + achievement.valueAchReward);
    achievement.WriteReward();
  });
  if (!committed) return PurchaseResult::NotSaved();
  achievement.GetAchReward();
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::EarnDiamond(int count) {
  if (!CommitBatch(*context_.store,
                   [&] { profile_->WriteDiamond(profile_->diamondCount + static_cast<double>(count)); }))
    return PurchaseResult::NotSaved();
  profile_->AddDiamond(count, true);
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::CheckEarnBonus(BonusType bonus) const {
  return bonus == BonusType::None ? Unknown() : PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::EarnBonus(BonusType bonus) {
  if (const PurchaseResult check = CheckEarnBonus(bonus); !check.ok()) return check;
  const bool x2 = bonus == BonusType::BonusX2;
  const bool committed = CommitBatch(*context_.store, [&] {
    profile_->WriteBonusTime(x2 ? profile_->bonusX2Time + PlayerData::kBonusDuration : profile_->bonusX2Time,
                             x2 ? profile_->curBonusType : bonus,
                             x2 ? profile_->curBonusTime : PlayerData::kBonusDuration);
  });
  if (!committed) return PurchaseResult::NotSaved();
  if (x2) {
    profile_->AddBonusX2Time(PlayerData::kBonusDuration);
  } else {
    profile_->SetCurBonusType(bonus);
  }
  return PurchaseResult::Done();
}

PurchaseResult PlayerPurchases::RedeemGiftCode(const GCResponseData& answer) {
  BigNumber gold;
  BigNumber diamonds;
  const BoxDBData* box = context_.tables->GetBoxDB(kGiftCodeBoxId);
  std::vector<std::vector<int>> boxes;
  for (const GCResponseContent& item : answer.content_obj) {
    if (item.name == GCResponseContent::kGold) gold = gold + static_cast<double>(item.number);
    if (item.name == GCResponseContent::kDiamonds) diamonds = diamonds + static_cast<double>(item.number);
    if (item.name == GCResponseContent::kLegendBox && box != nullptr) boxes.push_back(context_.game->DrawBox(*box));
  }
  const bool committed = CommitBatch(*context_.store, [&] {
    profile_->WriteGold(profile_->goldCount + gold, gold);
    profile_->WriteDiamond(profile_->diamondCount + diamonds);
    profile_->WriteBoxesOpened(boxes);
  });
  if (!committed) return PurchaseResult::NotSaved();
  auto opened = boxes.begin();
  for (const GCResponseContent& item : answer.content_obj) {
    if (item.name == GCResponseContent::kGold) profile_->AddGold(item.number, true);
    if (item.name == GCResponseContent::kDiamonds) profile_->AddDiamond(item.number, true);
    if (item.name == GCResponseContent::kLegendBox && opened != boxes.end()) context_.game->OpenBox(*box, *opened++);
  }
  return PurchaseResult::Done();
}

}  // namespace rovane
