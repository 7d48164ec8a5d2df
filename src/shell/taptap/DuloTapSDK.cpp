/*
 * Starts the TapTap glue: keeps the three connection values, wakes the compliance object if there
 * is one, then runs the login check or shows the login panel.
 */
#include "shell/taptap/DuloTapSDK.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/ui/UIManager.h"
#include "shell/taptap/TapFcm.h"
#include "shell/taptap/TapLoginUI.h"

namespace rovane {

void DuloTapSDK::Awake() { SetInstance(this); }

void DuloTapSDK::InitTap(const std::string& tapClientId, const std::string& tapClientToken,
                         const std::string& tapServerUrl) {
  Log::Info("Init Tap --------------1");
  clientId = tapClientId;
  clientToken = tapClientToken;
  serverUrl = tapServerUrl;
  // The three strings are stored before this, so code that activation runs already finds them set.
  if (tapFcm != nullptr) tapFcm->gameObject().SetActive(true);
  if (autoLogin) {
    CheckLogin();
  } else if (TapLoginUI* panel = UIManager::Instance().tapLoginPanel) {
    panel->Show();
  } else {
    Log::Error("Init Tap: no login panel to show");
  }
  Log::Info("Init Tap --------------2");
}

}  // namespace rovane
