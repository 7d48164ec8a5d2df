/*
 * Keeps a slot's rune ids and open socket count in step with the store and derives the rest from
 * them: the table rows, the three effect sums and the price of the next socket. Init must run
 * first, because its index becomes part of the keys that later writes use. Changing a socket
 * writes the id, rebuilds the sums and only then tells the board, so the board sees finished
 * values.
 */
#include "game/core/PlayerSlotInfoData.h"

#include "engine/store/SettingsStore.h"
#include "game/core/BoardSeam.h"
#include "game/core/PlayerKeys.h"
#include "game/db/GameTables.h"

namespace rovane {

void PlayerSlotInfoData::Init(int index) {
  slotIndex = index;
  // A slot with nothing stored starts with one open socket and no runes.
  runesSlotCount = context_.store->GetInt(PlayerKeys::SlotRunesSlotCount(index), 1);
  runes1Id = context_.store->GetInt(PlayerKeys::SlotRune(index, 0), 0);
  runes2Id = context_.store->GetInt(PlayerKeys::SlotRune(index, 1), 0);
  runes3Id = context_.store->GetInt(PlayerKeys::SlotRune(index, 2), 0);
  UpdateRunesData();
  ApplySocketCost();
}

int* PlayerSlotInfoData::SocketId(int runesIndex) {
  switch (runesIndex) {
    case 0:
      return &runes1Id;
    case 1:
      return &runes2Id;
    case 2:
      return &runes3Id;
    default:
      return nullptr;
  }
}

int PlayerSlotInfoData::RuneIdAt(int runesIndex) const {
  switch (runesIndex) {
    case 0:
      return runes1Id;
    case 1:
      return runes2Id;
    case 2:
      return runes3Id;
    default:
      return 0;
  }
}

const RunesDBData* PlayerSlotInfoData::RowOf(int runeId) const {
  return runeId <= 0 ? nullptr : context_.tables->GetRunesDBData(runeId);
}

// One open socket sets the price to 25 and two set it to 50; with three open neither line applies
// and the price keeps its last value.
void PlayerSlotInfoData::ApplySocketCost() {
  if (runesSlotCount == 1) upgradeCost = kSecondSocketCost;
  if (runesSlotCount == 2) upgradeCost = kThirdSocketCost;
}

void PlayerSlotInfoData::UseRunes(int runesIndex, int runesId) {
  context_.store->SetInt(PlayerKeys::SlotRune(slotIndex, runesIndex), runesId);
  if (int* id = SocketId(runesIndex)) *id = runesId;
  UpdateRunesData();
  RefreshProfit(RowOf(runesId));
}

void PlayerSlotInfoData::UnuseRunes(int runesIndex) {
  int* id = SocketId(runesIndex);
  // The row has to be looked up before the id is cleared, since RefreshProfit decides by the type
  // of the rune that left.
  const RunesDBData* removed = id != nullptr ? RowOf(*id) : nullptr;
  if (id != nullptr) *id = 0;
  context_.store->SetInt(PlayerKeys::SlotRune(slotIndex, runesIndex), 0);
  UpdateRunesData();
  RefreshProfit(removed);
}

void PlayerSlotInfoData::RefreshProfit(const RunesDBData* changed) {
  // Only Profit runes change what the piece in the slot pays.
  if (changed != nullptr && changed->runestype == RunesType::Profit) context_.board->OnSlotProfitChanged(*this);
}

void PlayerSlotInfoData::UnLockNewRunesSlot() {
  runesSlotCount += 1;
  context_.store->SetInt(PlayerKeys::SlotRunesSlotCount(slotIndex), runesSlotCount);
  ApplySocketCost();
}

void PlayerSlotInfoData::UpdateRunesData() {
  // The sums are rebuilt from zero, so repeated calls do not pile up: Profit runes of 5 and 10
  // give 15 every time.
  effectValue_Profit = 0.0f;
  effectValue_Haste = 0.0f;
  effectValue_Fortune = 0.0f;
  dbData1 = RowOf(runes1Id);
  dbData2 = RowOf(runes2Id);
  dbData3 = RowOf(runes3Id);
  for (const RunesDBData* row : {dbData1, dbData2, dbData3}) {
    if (row == nullptr) continue;
    const auto value = static_cast<float>(row->effectvalue);
    switch (row->runestype) {
      case RunesType::Profit:
        effectValue_Profit += value;
        break;
      case RunesType::Haste:
        effectValue_Haste += value;
        break;
      case RunesType::Fortune:
        effectValue_Fortune += value;
        break;
    }
  }
}

}  // namespace rovane
