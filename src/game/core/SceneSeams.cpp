/*
 * Forwards the calls that the profile and the managers make through the seams to the scene's
 * singletons: the board, its slot layout, the UI managers and the sound. It keeps no state of its
 * own. Main-screen updates go through OnMainScreen, which drops them while there is no screen;
 * operations without an override here keep the base behaviour.
 */
#include "game/core/SceneSeams.h"

#include "framework/sound/SoundManager.h"
#include "game/board/RovGamePlay.h"
#include "game/gameplay/EquipmentItem.h"
#include "game/gameplay/PlayerSlotInfoData.h"
#include "game/gameplay/SlotItem.h"
#include "game/gameplay/SlotPosCtrl.h"
#include "framework/ui/UIManager.h"
#include "game/ui/RovMainUI.h"
#include "game/ui/RovUIManager.h"

namespace rovane {

namespace {
constexpr float kEffectVolume = 1.0f;
}

void SceneSeams::InitSlotPos() { SlotPosCtrl::Instance().InitSlotPos(); }

void SceneSeams::InitGamePlay() { RovGamePlay::Instance().InitGamePlay(); }

bool SceneSeams::IsBoardBuilt() const { return RovGamePlay::Instance().init; }

// Nullopt means the board has not been built yet, which lets a caller tell that apart from a text
// the board really produced.
std::optional<std::string> SceneSeams::GetSlotInfoStr() const {
  const RovGamePlay& board = RovGamePlay::Instance();
  if (!board.init) return std::nullopt;
  return board.GetSlotInfoStr();
}

void SceneSeams::UpgradeLowLevelEquipment() { RovGamePlay::Instance().UpgradeLowLevelEquipment(); }

void SceneSeams::UpdateAllEquipItemsOutSpeed() { RovGamePlay::Instance().UpdateAllEquipItemsOutSpeed(); }

// Hands out the total the board last worked out; nothing is recomputed here.
BigNumber SceneSeams::TotalOutputSpeed() const { return RovGamePlay::Instance().totalOutputSpeed; }

void SceneSeams::OnSlotProfitChanged(PlayerSlotInfoData& slot) {
  // A slot with no item on it contributes no speed to refresh, so the total is left alone as well.
  if (slot.slotItem == nullptr || slot.slotItem->equipmentItem == nullptr) return;
  // The item is refreshed first and the board's total after it, so that TotalOutputSpeed reflects
  // the slot's new profit.
  slot.slotItem->equipmentItem->UpdateOutputSpeed();
  RovGamePlay::Instance().UpdateTotalOutputSpeed();
}

void SceneSeams::InitUI() { RovUIManager::Instance().InitUI(); }

namespace {

// The main screen reacts to the profile once the scene has one.
template <typename Action>
void OnMainScreen(Action action) {
  // The pointer is looked up on each call, so updates begin to arrive as soon as the screen
  // exists. One made earlier is lost without a warning, not queued.
  if (RovMainUI* screen = RovUIManager::Instance().mainUI) action(*screen);
}

}  // namespace

void SceneSeams::UpdateGoldCount() { OnMainScreen([](RovMainUI& ui) { ui.UpdateGoldCount(); }); }

void SceneSeams::UpdateDiamondCount() { OnMainScreen([](RovMainUI& ui) { ui.UpdateDiamondCount(); }); }

void SceneSeams::ShowBonusCD() { OnMainScreen([](RovMainUI& ui) { ui.ShowBonusCD(); }); }

void SceneSeams::HideBonusCD() { OnMainScreen([](RovMainUI& ui) { ui.HideBonusCD(); }); }

void SceneSeams::HideBonusBtn() { OnMainScreen([](RovMainUI& ui) { ui.HideBonusBtn(); }); }

void SceneSeams::UpdateBonusTime() { OnMainScreen([](RovMainUI& ui) { ui.UpdateBonusTime(); }); }

void SceneSeams::ShowFlyTip(const std::string& tip, float seconds) { UIManager::Instance().ShowFlyTip(tip, seconds); }

void SceneSeams::PlayMusic(const std::string& name, bool loop, float volume) {
  SoundManager::Instance().PlayMusic(name, loop, volume);
}

void SceneSeams::PlayAudio(const std::string& name) { SoundManager::Instance().PlayAudio(name, false, kEffectVolume); }

}  // namespace rovane
