#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "framework/widgets/WidgetEvents.h"

namespace rovane {

// A button that tells its press and its release apart: isButtonDown is true only in the frame of
// a press that found the button up.
class ButtonDown : public Component, public PointerHandler {
 public:
  VoidEvent onButtonDown;
  VoidEvent onButtonUp;
  bool isButtonDown = false;
  bool isButtonUp = true;

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  // The end of the frame: the press is no longer new.
  void LateUpdate() override;
};

}  // namespace rovane
