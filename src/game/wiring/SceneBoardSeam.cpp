#include "game/wiring/SceneBoardSeam.h"

#include "game/board/EquipmentItem.h"
#include "game/board/RovGamePlay.h"
#include "game/board/SlotItem.h"
#include "game/board/SlotPosCtrl.h"
#include "game/core/PlayerSlotInfoData.h"

namespace rovane {

void SceneBoardSeam::InitSlotPos() { SlotPosCtrl::Instance().InitSlotPos(); }

void SceneBoardSeam::InitGamePlay() { RovGamePlay::Instance().InitGamePlay(); }

bool SceneBoardSeam::IsBoardBuilt() const { return RovGamePlay::Instance().init; }

std::optional<std::string> SceneBoardSeam::GetSlotInfoStr() const {
  const RovGamePlay& board = RovGamePlay::Instance();
  if (!board.init) return std::nullopt;
  return board.GetSlotInfoStr();
}

void SceneBoardSeam::UpgradeLowLevelEquipment() { RovGamePlay::Instance().UpgradeLowLevelEquipment(); }

void SceneBoardSeam::UpdateAllEquipItemsOutSpeed() { RovGamePlay::Instance().UpdateAllEquipItemsOutSpeed(); }

void SceneBoardSeam::NextLevel() { RovGamePlay::Instance().NextLevel(); }

void SceneBoardSeam::Prestige() { RovGamePlay::Instance().Prestige(); }

BigNumber SceneBoardSeam::TotalOutputSpeed() const { return RovGamePlay::Instance().totalOutputSpeed; }

void SceneBoardSeam::OnSlotProfitChanged(PlayerSlotInfoData& slot) {
  if (slot.slotItem == nullptr || slot.slotItem->equipmentItem == nullptr) return;
  slot.slotItem->equipmentItem->UpdateOutputSpeed();
  RovGamePlay::Instance().UpdateTotalOutputSpeed();
}

}  // namespace rovane
