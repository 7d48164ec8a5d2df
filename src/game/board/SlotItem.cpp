#include "game/board/SlotItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "game/board/EquipmentItem.h"
#include "game/board/RovGamePlay.h"
#include "game/board/SlotRuneItem.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerSlotInfoData.h"
#include "game/core/RovDataManager.h"
#include "game/core/RovTool.h"
#include "game/db/EquipmentDBData.h"

namespace rovane {

void SlotItem::Init(int index) {
  slotIndex = index;
  RovDataManager& data = RovDataManager::Instance();
  PlayerData& player = *data.playerData;
  playerSlotInfoData = player.GetPlayerSlotInfoData(index);
  if (playerSlotInfoData != nullptr) playerSlotInfoData->slotItem = this;

  // A slot missing from the saved map counts as id 0, which IsKnownPiece rejects: it becomes empty
  // with no error logged.
  const auto saved = player.slotListInfoDic.find(index);
  const int equipId = saved == player.slotListInfoDic.end() ? 0 : saved->second;
  // A saved id the current level has no piece for (an edited or foreign save) is an empty slot.
  const bool known = player.IsKnownPiece(equipId);
  if (equipId > 0 && !known) Log::Error(PlayerData::UnknownPieceLine(index, equipId));
  if (!known) {
    ChangeState(SlotState::Empty);
  } else {
    EquipmentItem& piece = RovGamePlay::Instance().CreateEquipItem(equipId);
    piece.gameObject().SetPosition(gameObject().position());
    AddItem(&piece);
  }
  UpdaetRunes();
}

void SlotItem::AddItem(EquipmentItem* ei) {
  equipmentItem = ei;
  ei->slot = this;
  ei->UpdateOutputSpeed();
  ChangeState(SlotState::Busy);
}

// Unlinks the cell's side only; the piece's own slot pointer is not touched here.
void SlotItem::RemoveItem() {
  equipmentItem = nullptr;
  ChangeState(SlotState::Empty);
}

void SlotItem::ChangeState(SlotState st) {
  slotState = st;
  UpdateBgColor();
  UpdateStateText();
}

// A state or piece without a row leaves the colour as it is. An empty cell takes the current
// equipment's colour, so it needs repainting when that equipment changes.
void SlotItem::UpdateBgColor() {
  const EquipmentDBData* row = nullptr;
  if (slotState == SlotState::Busy && equipmentItem != nullptr) {
    row = equipmentItem->dbData;
  } else if (slotState == SlotState::Empty) {
    row = RovDataManager::Instance().playerData->curEquipmentDB;
  }
  if (row == nullptr) return;
  runtime().tweens().DoColor(*bgSprite, RovTool::Instance().GetColorFromHex(row->slotcolor), kColorTweenSeconds);
}

// The label is blank while the piece is dragged, so call this again whenever onDrag flips.
void SlotItem::UpdateStateText() {
  const bool holdsPiece = slotState == SlotState::Busy && equipmentItem != nullptr && !equipmentItem->onDrag;
  stateText->text = holdsPiece ? std::to_string(equipmentItem->dbData->id) : std::string();
}

void SlotItem::UpdaetRunes() {
  const PlayerSlotInfoData* record = playerSlotInfoData;
  runeItem1->Show(record != nullptr ? record->runes1Id : 0);
  runeItem2->Show(record != nullptr ? record->runes2Id : 0);
  runeItem3->Show(record != nullptr ? record->runes3Id : 0);
}

void SlotItem::OpenSlotUI() {
  // The panel takes the record by reference, so a cell without one ignores the tap.
  if (playerSlotInfoData == nullptr) return;
  RovGamePlay::Instance().slotPanel().OpenSlotUI(*playerSlotInfoData, *this, equipmentItem);
}

}  // namespace rovane
