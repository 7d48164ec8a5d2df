#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Singleton.h"

namespace rovane {

class TapFcm;

// TapTap's glue. Its start shows the login panel (or runs an empty login check); login, logout,
// payment and compliance are not connected to TapTap's service and do nothing, so characterId stays
// empty.
class DuloTapSDK : public Singleton<DuloTapSDK> {
 public:
  bool autoLogin = false;
  std::string clientId;
  std::string clientToken;
  std::string serverUrl;
  std::string userName;
  TapFcm* tapFcm = nullptr;
  std::string characterId;

  void Awake() override;
  // The client id, token and server address come from the ad settings (SDKDataV2).
  void InitTap(const std::string& tapClientId, const std::string& tapClientToken, const std::string& tapServerUrl);
  void CheckLogin() {}
  void Login() {}
  void Logout() {}
  void SubmitPayment(std::int64_t /*amount*/) {}
  // Every amount is within the limit; `callback` is not called.
  bool CheckPaymentLimit(std::int64_t /*amount*/, const std::function<void()>& /*callback*/) { return true; }
};

}  // namespace rovane
