#include "game/board/RovGamePlay.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/TweenManager.h"
#include "framework/localization/Localization.h"
#include "game/board/BoardFeedback.h"
#include "game/board/EquipmentItem.h"
#include "game/board/FirstMergeHint.h"
#include "game/board/SlotItem.h"
#include "game/board/SlotPosCtrl.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerSlotInfoData.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/RovDataManager.h"
#include "game/db/EquipmentDBData.h"
#include "game/db/LevelDBData.h"

namespace rovane {

namespace {

PlayerData& Player() { return *RovDataManager::Instance().playerData; }

int MaxEquipmentId() {
  const LevelDBData* level = Player().curLevelDBdata;
  // With no level loaded the limit is 0, so no piece with an id of 1 or more counts as able to
  // merge.
  return level != nullptr ? level->maxequipmentid : 0;
}

}  // namespace

void RovGamePlay::InitGamePlay() {
  const std::vector<Vector3>& positions = SlotPosCtrl::Instance().slotPosList;
  slotCount = static_cast<int>(positions.size());
  for (int k = 0; k < slotCount; ++k) {
    GameObject& object = slotItemTemplate.Instantiate(*slotRoot);
    object.SetPosition(positions[static_cast<size_t>(k)]);
    SlotItem* slot = object.GetComponent<SlotItem>();
    slot->Init(k);
    slotList.push_back(slot);
  }
  UpdateTotalOutputSpeed();
  init = true;
}

bool RovGamePlay::CreateNewItem() {
  const auto free = std::find_if(slotList.begin(), slotList.end(),
                                 [](const SlotItem* s) { return s->slotState == SlotState::Empty; });
  if (free == slotList.end()) {
    // Once each time it fills: the forge keeps trying every tick.
    if (!std::exchange(toldFull_, true)) ShowTip(kBoardFullTip);
    return false;
  }
  toldFull_ = false;
  SlotItem& target = **free;
  EquipmentItem& piece = CreateEquipItem(ChooseForgedId(target));
  piece.gameObject().SetPosition(target.gameObject().position());
  target.AddItem(&piece);
  // A piece forged above the highest reached (a bonus or a lucky forge) is owned: it counts as
  // reached, as one an upgrade forges does, without a panel or a stone. Else a board full of the
  // level's top pieces forged so would never complete the level.
  Player().UpdateMaxEquipmentId(piece.dbData->id, false);
  Player().statistics.CountForged();
  UpdateTotalOutputSpeed();
  return true;
}

int RovGamePlay::ChooseForgedId(const SlotItem& target) {
  const PlayerData& player = Player();
  const int current = player.curEquipmentId;
  const int highest = MaxEquipmentId();
  // The bonus replaces the random draw and stops at the highest id. With a highest of 10, a
  // current id of 7 forges 9, 8 forges 10, 9 forges 10 and 10 stays 10.
  if (player.IsBonus(BonusType::Up2Level)) {
    if (current + 1 == highest) return current + 1;
    if (current + 1 < highest) return current + 2;
    return current;
  }
  const float haste = target.playerSlotInfoData != nullptr ? target.playerSlotInfoData->effectValue_Haste : 0.0f;
  if ((player.nbForgeChance > 0.0f || haste > 0.0f) && current < highest) {
    // The two chances add up, so 0.05 from the player and 0.1 from the slot make 0.15. At the
    // highest id there is no draw.
    if (runtime().random().Chance(player.nbForgeChance + haste)) {
      Log::Error("lulala debug nb forge!!!!!!!!!");
      return current + 1;
    }
  }
  return current;
}

// The piece is listed and its payouts are scheduled, but it has no slot yet; the caller has to
// place it.
EquipmentItem& RovGamePlay::CreateEquipItem(int equipId) {
  GameObject& object = equipmentItemTemplate.Instantiate(*equipRoot);
  EquipmentItem* piece = object.GetComponent<EquipmentItem>();
  equipmentList.push_back(piece);
  piece->Init(equipId);
  return *piece;
}

void RovGamePlay::ShowTip(const char* key) const {
  RovDataManager::Instance().screens().ShowFlyTip(Localization::Instance().GetString(key), kFlyTipSeconds);
}

// References to the piece are dropped before its object is destroyed, and the total is summed
// last, when the list no longer holds it.
void RovGamePlay::DestoryEquipItem(EquipmentItem& equ) {
  if (feedback != nullptr) feedback->Forget(equ);
  std::erase(equipmentList, &equ);
  std::erase_if(pendingMerges_, [&](const PendingMerge& m) { return m.ei == &equ || m.mergeItem == &equ; });
  // A merge has already emptied the slot by now, and a slot that holds another piece must keep it.
  if (equ.slot != nullptr && equ.slot->equipmentItem == &equ) equ.slot->RemoveItem();
  runtime().Destroy(equ.gameObject());
  UpdateTotalOutputSpeed();
}

void RovGamePlay::UpdateTotalOutputSpeed() {
  if (equipmentList.empty()) {
    // The timer counts time already run, so an empty board waits only for the head start and not
    // for a whole spawn time: with 5 s and a head start of 1 s it would stand at 4 s.
    screen_->SetForgeTime(Player().spawnTime - kRefillHeadStart);
  }
  BigNumber total = BigNumber::zero();
  for (const EquipmentItem* piece : equipmentList) total += piece->outPutSpeed;
  totalOutputSpeed = total;
  screen_->UpdateTotalOutputSpeed();
  if (mergeHint != nullptr) mergeHint->BoardChanged();
}

void RovGamePlay::UpdateAllEquipItemsOutSpeed() {
  for (EquipmentItem* piece : equipmentList) piece->UpdateOutputSpeed();
  // The displayed total and the daily gold reward read the total: keep it in step with the pieces.
  UpdateTotalOutputSpeed();
}

void RovGamePlay::UpgradeLowLevelEquipment() {
  Log::Error("---------------UpgradeLowLevelEquipment---------------");
  const int current = Player().curEquipmentId;
  for (EquipmentItem* piece : equipmentList) {
    // Pieces at or above the current id are left alone: with a current id of 5, a 3 becomes a 5
    // and a 6 stays.
    if (piece->dbData->id >= current) continue;
    piece->Init(current);
    piece->UpdateOutputSpeed();
    piece->slot->UpdateBgColor();
    piece->slot->UpdateStateText();
  }
  UpdateAllBgColor();
  UpdateTotalOutputSpeed();
}

bool RovGamePlay::IsInPendingMerge(const EquipmentItem& piece) const {
  return std::any_of(pendingMerges_.begin(), pendingMerges_.end(),
                     [&](const PendingMerge& m) { return m.ei == &piece || m.mergeItem == &piece; });
}

void RovGamePlay::CancelPendingMerge(const EquipmentItem& piece) {
  const auto merge = std::find_if(pendingMerges_.begin(), pendingMerges_.end(),
                                  [&](const PendingMerge& m) { return m.ei == &piece || m.mergeItem == &piece; });
  if (merge == pendingMerges_.end()) return;
  EquipmentItem* mover = merge->ei;
  TweenHandle move = merge->move;
  // The mover and its tween are copied out first, as the entry is gone after this. Erasing before
  // the kill also means that CompleteAutoMerge would find nothing left to settle.
  pendingMerges_.erase(merge);
  move.Kill();
  // If the partner was picked up, the mover is somewhere between two slots and glides home; if the
  // mover itself was picked up, it stays with the player.
  if (!mover->onDrag) mover->MoveTo(*mover->slot);
}

bool RovGamePlay::CanAutoMerge(const EquipmentItem& piece) const { return !piece.onDrag && !IsInPendingMerge(piece); }

bool RovGamePlay::IsOnBoard(const EquipmentItem* piece) const {
  return std::find(equipmentList.begin(), equipmentList.end(), piece) != equipmentList.end();
}

void RovGamePlay::AutoMerge() {
  const int highest = MaxEquipmentId();
  // Goes from the newest piece back while the partner is sought from the oldest, so in a list of
  // ids 2, 3, 2 the last piece glides onto the first. One call starts at most one merge.
  for (size_t i = equipmentList.size(); i-- > 0;) {
    EquipmentItem* a = equipmentList[i];
    if (a->dbData->id >= highest || !CanAutoMerge(*a)) continue;
    const auto partner = std::find_if(equipmentList.begin(), equipmentList.end(), [&](const EquipmentItem* b) {
      return b != a && b->dbData->id == a->dbData->id && CanAutoMerge(*b);
    });
    if (partner == equipmentList.end()) continue;
    EquipmentItem* b = *partner;
    const TweenHandle move = runtime()
                                 .tweens()
                                 .DoMove(a->gameObject(), b->slot->gameObject().position(), kAutoMergeMoveSeconds)
                                 .OnComplete([this, a, b] { CompleteAutoMerge(a, b); });
    pendingMerges_.push_back({a, b, move});
    return;
  }
}

void RovGamePlay::CompleteAutoMerge(EquipmentItem* ei, EquipmentItem* mergeItem) {
  // The mover's tween dies with it, so `ei` is alive here; its partner may have gone meanwhile.
  const bool wasPending = std::erase_if(pendingMerges_, [&](const PendingMerge& m) { return m.ei == ei; }) > 0;
  if (!wasPending) return;
  // Things may have changed during the move: the partner can be gone, upgraded or held. IsOnBoard
  // compares addresses without reading the piece, so it has to stand before the checks that do
  // read it.
  const bool stillAPair = IsOnBoard(mergeItem) && mergeItem->dbData->id == ei->dbData->id &&
                          mergeItem->dbData->id < MaxEquipmentId() && !ei->onDrag && !mergeItem->onDrag;
  if (!stillAPair) {
    if (!ei->onDrag) ei->MoveTo(*ei->slot);
    return;
  }
  mergeItem->Upgrade();
  ei->slot->RemoveItem();
  mergeItem->slot->UpdateStateText();
  mergeItem->slot->UpdateBgColor();
  DestoryEquipItem(*ei);
}

void RovGamePlay::CleanAllEquipments() {
  // Counts down because each call takes its piece out of the list. The last removal leaves the
  // list empty, which also sets the forge timer for a quick refill.
  for (size_t i = equipmentList.size(); i-- > 0;) DestoryEquipItem(*equipmentList[i]);
}

void RovGamePlay::NextLevel() {
  CleanAllEquipments();
  UpdateAllBgColor();
}

void RovGamePlay::Prestige() {
  CleanAllEquipments();
  UpdateAllBgColor();
  RovAchievementManager::Instance().AddAchValue(1, AchType::RebornTimes);
}

void RovGamePlay::UpdateAllBgColor() {
  for (SlotItem* slot : slotList) {
    // After a clean-up the slots are empty and so get repainted; a busy slot is recoloured where
    // its piece changes.
    if (slot->slotState == SlotState::Empty) slot->UpdateBgColor();
  }
}

std::string RovGamePlay::GetSlotInfoStr() const {
  std::map<int, int> pieces;
  for (const SlotItem* slot : slotList) {
    if (slot->slotState == SlotState::Busy && slot->equipmentItem != nullptr) {
      pieces[slot->slotIndex] = slot->equipmentItem->dbData->id;
    }
  }
  // The map holds occupied slots only, for example 0 with id 2 and 3 with id 5, so the number of
  // slots is passed along with it.
  std::string text = PlayerData::SlotInfoString(pieces, slotCount);
  Log::Info("slot info get " + text);
  return text;
}

}  // namespace rovane
