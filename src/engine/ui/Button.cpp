/*
 * Passes clicks on only while presses are taken; disabling makes the event system forget it.
 */
#include "engine/ui/Button.h"

#include "engine/core/Runtime.h"

namespace rovane {

void Button::Click() {
  if (TakesPresses()) onClick.Invoke();
}

void Button::OnDisable() { runtime().ui().Forget(*this); }

}  // namespace rovane
