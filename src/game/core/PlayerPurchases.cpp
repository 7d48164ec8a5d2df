/*
 * Carries out the player's purchases, claims and earnings on the profile, so that a price and what
 * it buys are stored together. Conditions are checked first, and the result tells the caller which
 * one failed; then a store batch is opened, the currency is taken or paid, and the goods are
 * handed over inside it. Gold and diamonds change in memory only, so a method that moves them also
 * has them saved before its batch ends. Batches nest, as when one method here calls another.
 */
#include "game/core/PlayerPurchases.h"

#include "engine/store/SettingsStore.h"
#include "game/core/AchievementPlayerData.h"
#include "game/core/BoxCountTarget.h"
#include "game/core/PlayerData.h"
#include "game/core/RovGameManager.h"
#include "game/db/GameTables.h"
#include "shell/giftcode/GCResponseData.h"

namespace rovane {

// Pays before calling Upgrade(), so the charge is the cost the upgrade carried when the call came
// in. Too little gold returns with nothing written to the batch.
PurchaseResult PlayerPurchases::BuyUpgrade(PlayerUpgradeStanardData& upgrade) {
  if (upgrade.isMaxLevel) return PurchaseResult::MaxLevel;
  SettingsStore::Batch batch = context_.store->BeginBatch();
  if (!profile_->UseGold(upgrade.upgradeCost)) return PurchaseResult::NoGold;
  profile_->SaveGold();
  upgrade.Upgrade();
  return PurchaseResult::Done;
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

PurchaseResult PlayerPurchases::BuyNextLevel(EquipmentType equipType) {
  const LevelDBData* level = context_.tables->GetLevelDBData(equipType);
  if (level == nullptr) return PurchaseResult::UnknownItem;
  if (GetLevelState(*level) != LevelState::NextLevel) return PurchaseResult::NotNextLevel;
  if (profile_->curMaxEquipmentId < profile_->curLevelDBdata->maxequipmentid) return PurchaseResult::LevelNotFinished;
  SettingsStore::Batch batch = context_.store->BeginBatch();
  // No SaveGold here: NextLevel sets gold to its starting 50 and stores it, so gold left over from
  // the price is not carried across. With 900 gold and a price of 700 the player starts at 50, not
  // 200.
  if (!profile_->UseGold(BigNumber::Parse(level->unlockcost))) return PurchaseResult::NoGold;
  profile_->NextLevel(equipType);
  return PurchaseResult::Done;
}

PurchaseResult PlayerPurchases::OpenRunesSlot(PlayerSlotInfoData& slot) {
  if (slot.runesSlotCount >= PlayerSlotInfoData::kMaxRunesSlotCount) return PurchaseResult::MaxLevel;
  SettingsStore::Batch batch = context_.store->BeginBatch();
  if (!profile_->UseDiamond(slot.upgradeCost)) return PurchaseResult::NoDiamond;
  profile_->SaveDiamond();
  slot.UnLockNewRunesSlot();
  return PurchaseResult::Done;
}

PurchaseResult PlayerPurchases::SocketRune(PlayerSlotInfoData& slot, int runesIndex, int runesId) {
  if (runesIndex < 0 || runesIndex >= slot.runesSlotCount) return PurchaseResult::NoSocket;
  const PlayerRunesData* runes = profile_->GetPlayerRunesData(runesId);
  if (runes == nullptr) return PurchaseResult::UnknownItem;
  // Checked before the socket is emptied, so a rune already sitting in it does not count as stock.
  if (runes->count <= 0) return PurchaseResult::NoRunes;
  SettingsStore::Batch batch = context_.store->BeginBatch();
  // The old rune goes back to the stock first; filling the socket over it would lose it.
  UnsocketRune(slot, runesIndex);
  profile_->UseRunes(runesId, 1);
  slot.UseRunes(runesIndex, runesId);
  return PurchaseResult::Done;
}

int PlayerPurchases::UnsocketRune(PlayerSlotInfoData& slot, int runesIndex) {
  // Read before UnuseRunes empties the socket, as the id is needed to return the rune and to
  // report it. An empty socket gives 0 and changes nothing.
  const int runesId = slot.RuneIdAt(runesIndex);
  if (runesId <= 0) return 0;
  SettingsStore::Batch batch = context_.store->BeginBatch();
  slot.UnuseRunes(runesIndex);
  profile_->AddRunes(runesId, 1);
  return runesId;
}

PurchaseResult PlayerPurchases::UpgradeRunes(PlayerRunesData& runes) {
  if (runes.dbData->runeslevel == RunesLevel::Legendary) return PurchaseResult::MaxLevel;
  // The cost is paid in runes of the same kind: at a cost of 3, a count of 2 is refused and 3 is
  // enough. A cost of zero or less means no upgrade, not a free one.
  if (runes.dbData->upgradecost <= 0 || runes.count < runes.dbData->upgradecost) return PurchaseResult::NoRunes;
  SettingsStore::Batch batch = context_.store->BeginBatch();
  runes.Upgrade();
  return PurchaseResult::Done;
}

void PlayerPurchases::UpgradeAllRunes() {
  SettingsStore::Batch batch = context_.store->BeginBatch();
  profile_->UpgradeAllRunes();
}

PurchaseResult PlayerPurchases::BuyBox(int boxId) {
  const BoxDBData* box = context_.tables->GetBoxDB(boxId);
  if (box == nullptr) return PurchaseResult::UnknownItem;
  {
    SettingsStore::Batch batch = context_.store->BeginBatch();
    if (!profile_->UseDiamond(box->opencost)) return PurchaseResult::NoDiamond;
    profile_->SaveDiamond();
    context_.game->OpenBox(boxId);
  }
  return PurchaseResult::Done;
}

PurchaseResult PlayerPurchases::ClaimBoxCountReward(int targetId) {
  const BoxCountTarget* target = FindBoxCountTarget(targetId);
  if (target == nullptr) return PurchaseResult::UnknownItem;
  if (profile_->IsBoxCountRewardGet(targetId)) return PurchaseResult::AlreadyClaimed;
  // Reaching the target exactly is enough. A reward already taken was reported above, whatever
  // today's count is.
  if (profile_->todayBoxCount < target->targetCount) return PurchaseResult::TargetNotReached;
  SettingsStore::Batch batch = context_.store->BeginBatch();
  profile_->AddDiamond(target->rewardCount, true);
  profile_->SaveDiamond();
  profile_->GetBoxCountReward(targetId);
  return PurchaseResult::Done;
}

PurchaseResult PlayerPurchases::ClaimAchievement(AchievementPlayerData& achievement) {
  if (achievement.achState == AchState::Finish) return PurchaseResult::AlreadyClaimed;
  if (achievement.achState != AchState::CanGetReward) return PurchaseResult::TargetNotReached;
  SettingsStore::Batch batch = context_.store->BeginBatch();
  achievement.GetAchReward();
  // Comes after GetAchReward so that the stored count includes the reward.
  profile_->SaveDiamond();
  return PurchaseResult::Done;
}

void PlayerPurchases::EarnDiamond(int count) {
  SettingsStore::Batch batch = context_.store->BeginBatch();
  profile_->AddDiamond(count, true);
  profile_->SaveDiamond();
}

// BonusX2 adds kBonusDuration to its own timer, while another bonus becomes the profile's single
// current type. Both need SaveBonusTime, since the timers are otherwise written only when the game
// saves.
PurchaseResult PlayerPurchases::EarnBonus(BonusType bonus) {
  if (bonus == BonusType::None) return PurchaseResult::UnknownItem;
  SettingsStore::Batch batch = context_.store->BeginBatch();
  if (bonus == BonusType::BonusX2) {
    profile_->AddBonusX2Time(PlayerData::kBonusDuration);
  } else {
    profile_->SetCurBonusType(bonus);
  }
  profile_->SaveBonusTime();
  return PurchaseResult::Done;
}

// One batch spans the whole answer, so its items are stored together. An item with an unknown name
// is passed over and the rest are still paid.
void PlayerPurchases::RedeemGiftCode(const GCResponseData& answer) {
  SettingsStore::Batch batch = context_.store->BeginBatch();
  for (const GCResponseContent& item : answer.content_obj) {
    if (item.name == GCResponseContent::kGold) {
      profile_->AddGold(item.number, true);
      profile_->SaveGold();
    } else if (item.name == GCResponseContent::kDiamonds) {
      profile_->AddDiamond(item.number, true);
      profile_->SaveDiamond();
    } else if (item.name == GCResponseContent::kLegendBox) {
      context_.game->OpenBox(kGiftCodeBoxId);
    }
  }
}

}  // namespace rovane
