#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Singleton.h"

namespace rovane {

class ComplianceService;
class TapFcm;
struct SDKDataV2;

// TapTap's glue. Its start shows the login panel (or checks the login at once with `autoLogin`);
// the login goes to TapTap's service (our simulated one, like HYKB's), whose user becomes
// characterId, the identity a gift code is sent with. Logout, payment and compliance are not
// connected and do nothing.
class DuloTapSDK : public Singleton<DuloTapSDK> {
 public:
  bool autoLogin = false;
  std::string clientId;
  std::string clientToken;
  std::string serverUrl;
  std::string userName;
  TapFcm* tapFcm = nullptr;
  std::string characterId;
  // TapTap's login service; without one a login only logs that nothing answers.
  ComplianceService* service = nullptr;

  void Awake() override;
  void OnDestroy() override;
  // Copies the client id, token and server address from the SDK settings.
  void InitSDK(const SDKDataV2& data);
  // The start: the settings, TapFcm's object on, then the login check or the login panel.
  void InitTap(const SDKDataV2& data);
  // Asks the service for the player; the answer arrives later, on the main thread.
  void CheckLogin() { Login(); }
  void Login();
  void Logout() {}
  void SubmitPayment(std::int64_t /*amount*/) {}
  // Every amount is within the limit; `callback` is not called.
  bool CheckPaymentLimit(std::int64_t /*amount*/, const std::function<void()>& /*callback*/) { return true; }

  // The service's answer (its listener's calls).
  void OnLoginSucceed(const std::string* userId);
  void OnLoginFailed(int code, const std::string& message);

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rovane
