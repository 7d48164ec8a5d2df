/*
 * Forwards the board seam's calls to the slot layout and the board, both looked up through
 * Instance() on each call, so the adapter holds no state. Queries that depend on a built board go
 * by the board's init flag.
 */
#include "game/wiring/SceneBoard.h"

#include "game/board/EquipmentItem.h"
#include "game/board/RovGamePlay.h"
#include "game/board/SlotItem.h"
#include "game/board/SlotPosCtrl.h"
#include "game/core/PlayerSlotInfoData.h"

namespace rovane {

void SceneBoard::InitSlotPos() { SlotPosCtrl::Instance().InitSlotPos(); }

void SceneBoard::InitGamePlay() { RovGamePlay::Instance().InitGamePlay(); }

bool SceneBoard::IsBoardBuilt() const { return RovGamePlay::Instance().init; }

std::optional<std::string> SceneBoard::GetSlotInfoStr() const {
  const RovGamePlay& board = RovGamePlay::Instance();
  // No value means the board is not built yet, which callers can tell apart from a built board's
  // string.
  if (!board.init) return std::nullopt;
  return board.GetSlotInfoStr();
}

void SceneBoard::UpgradeLowLevelEquipment() { RovGamePlay::Instance().UpgradeLowLevelEquipment(); }

void SceneBoard::UpdateAllEquipItemsOutSpeed() { RovGamePlay::Instance().UpdateAllEquipItemsOutSpeed(); }

void SceneBoard::NextLevel() { RovGamePlay::Instance().NextLevel(); }

void SceneBoard::Prestige() { RovGamePlay::Instance().Prestige(); }

BigNumber SceneBoard::TotalOutputSpeed() const { return RovGamePlay::Instance().totalOutputSpeed; }

void SceneBoard::OnSlotProfitChanged(PlayerSlotInfoData& slot) {
  // A slot with no scene item or no piece on it has no speed to refresh.
  if (slot.slotItem == nullptr || slot.slotItem->equipmentItem == nullptr) return;
  // The piece goes first, so the total is refreshed after its new speed is set.
  slot.slotItem->equipmentItem->UpdateOutputSpeed();
  RovGamePlay::Instance().UpdateTotalOutputSpeed();
}

}  // namespace rovane
