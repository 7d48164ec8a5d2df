/*
 * Opens the scene's slot panel for a record and its slot, or falls back to the base seam when none
 * is registered.
 */
#include "game/wiring/SceneSlotPanel.h"

#include "game/ui/RovSlotUI.h"
#include "game/ui/RovUIManager.h"

namespace rovane {

void SceneSlotPanel::OpenSlotUI(PlayerSlotInfoData& record, SlotItem& slot, EquipmentItem* /*piece*/) {
  if (RovSlotUI* panel = RovUIManager::Instance().slotUI) {
    panel->Show(record, slot);
    return;
  }
  SlotPanelSeam::OpenSlotUI(record, slot, nullptr);
}

}  // namespace rovane
