#pragma once

#include "engine/core/Component.h"
#include "game/board/SlotPanelSeam.h"

namespace rovane {

// The slot panel seam over the scene's slot panel.
class SceneSlotPanelSeam : public Component, public SlotPanelSeam {
 public:
  // The panel reads the piece from the slot whenever it needs it, so `piece` is not kept.
  void OpenSlotUI(PlayerSlotInfoData& record, SlotItem& slot, EquipmentItem* piece) override;
};

}  // namespace rovane
