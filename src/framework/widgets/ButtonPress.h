#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "framework/widgets/WidgetEvents.h"

namespace rovane {

// A press-and-hold button: fires m_voidEvent once a frame, late in the frame, from the frame of the
// press until it is released or the pointer leaves it.
class ButtonPress : public Component, public PointerHandler {
 public:
  VoidEvent m_voidEvent;
  VoidEvent m_ExitEvent;
  VoidEvent OnDownEvent;

  bool IsDown() const { return isDown; }
  bool IsPress() const { return isPress; }

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& /*eventData*/) override { Release(); }
  void OnPointerExit(const PointerEventData& /*eventData*/) override { Release(); }
  void LateUpdate() override;
  // A button switched off while held is released: it must not repeat when it comes back.
  void OnDisable() override;

 private:
  void Release();

  bool isDown = false;
  bool isPress = false;
};

}  // namespace rovane
