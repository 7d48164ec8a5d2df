#include "game/core/SceneSeams.h"

#include "framework/sound/SoundManager.h"
#include "game/board/RovGamePlay.h"
#include "game/gameplay/EquipmentItem.h"
#include "game/gameplay/PlayerSlotInfoData.h"
#include "game/gameplay/SlotItem.h"
#include "game/gameplay/SlotPosCtrl.h"
#include "game/ui/RovMainUI.h"

namespace rovane {

namespace {
constexpr float kEffectVolume = 1.0f;
}

void SceneSeams::InitSlotPos() { SlotPosCtrl::Instance().InitSlotPos(); }

void SceneSeams::InitGamePlay() { RovGamePlay::Instance().InitGamePlay(); }

bool SceneSeams::IsBoardBuilt() const { return RovGamePlay::Instance().init; }

std::optional<std::string> SceneSeams::GetSlotInfoStr() const {
  const RovGamePlay& board = RovGamePlay::Instance();
  if (!board.init) return std::nullopt;
  return board.GetSlotInfoStr();
}

void SceneSeams::UpgradeLowLevelEquipment() { RovGamePlay::Instance().UpgradeLowLevelEquipment(); }

void SceneSeams::UpdateAllEquipItemsOutSpeed() { RovGamePlay::Instance().UpdateAllEquipItemsOutSpeed(); }

BigNumber SceneSeams::TotalOutputSpeed() const { return RovGamePlay::Instance().totalOutputSpeed; }

void SceneSeams::OnSlotProfitChanged(PlayerSlotInfoData& slot) {
  if (slot.slotItem == nullptr || slot.slotItem->equipmentItem == nullptr) return;
  slot.slotItem->equipmentItem->UpdateOutputSpeed();
  RovGamePlay::Instance().UpdateTotalOutputSpeed();
}

void SceneSeams::InitUI() { RovMainUI::Instance().Show(); }

void SceneSeams::PlayMusic(const std::string& name, bool loop, float volume) {
  SoundManager::Instance().PlayMusic(name, loop, volume);
}

void SceneSeams::PlayAudio(const std::string& name) { SoundManager::Instance().PlayAudio(name, false, kEffectVolume); }

}  // namespace rovane
