#include "game/wiring/SceneSlotPanelSeam.h"

#include "game/ui/RovUIManager.h"
#include "game/ui/boardscreen/RovSlotUI.h"

namespace rovane {

void SceneSlotPanelSeam::OpenSlotUI(PlayerSlotInfoData& record, SlotItem& slot, EquipmentItem* /*piece*/) {
  if (RovSlotUI* panel = RovUIManager::Instance().slotUI) {
    panel->Show(record, slot);
    return;
  }
  SlotPanelSeam::OpenSlotUI(record, slot, nullptr);
}

}  // namespace rovane
