/*
 * Adds a logging click handler to the login button after the base panel's own wiring.
 */
#include "shell/taptap/TapLoginUI.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"

namespace rovane {

void TapLoginUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (tapLoginBtn != nullptr) tapLoginBtn->onClick.Subscribe([] { Log::Info("tap login btn click"); });
}

}  // namespace rovane
