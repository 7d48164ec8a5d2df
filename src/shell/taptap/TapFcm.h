#pragma once

#include <string>

#include "engine/core/Component.h"

namespace rovane {

class DuloTapSDK;

// TapTap's play-time compliance glue. Not connected to TapTap's service: its operations do nothing,
// and DoExitGame, the failure message, has no caller.
class TapFcm : public Component {
 public:
  std::string clientId;
  bool tapLogin = false;
  bool tapUser = false;
  std::string uId;

  void InitFCM(DuloTapSDK& tap);
  void CallFcm(const std::string& uid, bool tUser);
  void Exit();
  // The compliance-failure message with `tip` after it; its button quits.
  void DoExitGame(const std::string& tip);
};

}  // namespace rovane
