#include "shell/taptap/TapLoginUI.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "shell/taptap/DuloTapSDK.h"

namespace rovane {

void TapLoginUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  // The press asks TapTap for the player; the panel goes once the service has answered with one.
  if (tapLoginBtn != nullptr) {
    tapLoginBtn->onClick.Subscribe([] {
      Log::Info("tap login btn click");
      DuloTapSDK::Instance().Login();
    });
  }
}

}  // namespace rovane
