#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/board/TapTracker.h"

namespace rovane {

class DragDrop;
class SlotItem;

// Makes a slot tappable where no piece covers it: the press is taken by the slot's drag handle,
// the slot stays where it is, and a tap opens the slot's panel.
class SlotTapArea : public Component {
 public:
  SlotTapArea(SlotItem& slot, DragDrop& drag) : slot_(&slot), drag_(&drag) {}

  void Awake() override;
  void OnDestroy() override;

 private:
  void PressStarted();
  void PointerMoved();
  void PressEnded();

  SlotItem* slot_;
  DragDrop* drag_;
  TapTracker tap_;
  Event<>::Handle startedHandle_ = 0;
  Event<>::Handle updatedHandle_ = 0;
  Event<>::Handle endedHandle_ = 0;
};

}  // namespace rovane
