#pragma once

#include "engine/core/Component.h"
#include "framework/widgets/WidgetEvents.h"

namespace rovane {

// A press-and-hold button: fires m_voidEvent once a frame, late in the frame, from the frame of the
// press until it is released or the pointer leaves it.
class ButtonPress : public Component {
 public:
  VoidEvent m_voidEvent;
  VoidEvent m_ExitEvent;
  VoidEvent OnDownEvent;

  bool IsDown() const { return isDown; }
  bool IsPress() const { return isPress; }

  void OnPointerDown();
  void OnPointerUp() { Release(); }
  void OnPointerExit() { Release(); }
  void LateUpdate() override;

 private:
  void Release();

  bool isDown = false;
  bool isPress = false;
};

}  // namespace rovane
