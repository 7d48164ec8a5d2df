/*
 * Repeats an event while held: the pointer handlers only switch isPress, which LateUpdate reads
 * once a frame before clearing isDown.
 */
#include "framework/widgets/ButtonPress.h"

namespace rovane {

void ButtonPress::OnPointerDown(const PointerEventData& /*eventData*/) {
  isDown = true;
  isPress = true;
  OnDownEvent.Invoke();
}

// The check is needed because Release fires m_ExitEvent even when nothing is held.
void ButtonPress::OnDisable() {
  if (isPress) Release();
}

void ButtonPress::Release() {
  isPress = false;
  m_ExitEvent.Invoke();
}

void ButtonPress::LateUpdate() {
  if (isPress) m_voidEvent.Invoke();
  isDown = false;
}

}  // namespace rovane
