/*
 * Turns pointer presses and releases into two flags and two events; a second press without a
 * release fires onButtonDown again but leaves isButtonDown unset.
 */
#include "framework/widgets/ButtonDown.h"

#include "engine/log/Log.h"

namespace rovane {

void ButtonDown::OnPointerDown(const PointerEventData& /*eventData*/) {
  Log::Info("OnPointerDown");
  if (isButtonUp) {
    isButtonDown = true;
    isButtonUp = false;
  }
  onButtonDown.Invoke();
}

void ButtonDown::OnPointerUp(const PointerEventData& /*eventData*/) {
  isButtonDown = false;
  isButtonUp = true;
  onButtonUp.Invoke();
}

void ButtonDown::LateUpdate() { isButtonDown = false; }

}  // namespace rovane
