#pragma once

#include "game/core/Seam.h"

namespace rovane {

class EquipmentItem;
class PlayerSlotInfoData;
class SlotItem;

// The slot panel a tapped slot opens.
class SlotPanelSeam : public Seam {
 public:
  // The panel of `record`, with the piece standing in the slot if any.
  virtual void OpenSlotUI(PlayerSlotInfoData& /*record*/, SlotItem& /*slot*/, EquipmentItem* /*piece*/) {
    NotWired("slot panel", "OpenSlotUI");
  }
};

}  // namespace rovane
