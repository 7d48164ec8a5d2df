#include "shell/taptap/DuloTapSDK.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/ui/UIManager.h"
#include "shell/compliance/ComplianceListeners.h"
#include "shell/compliance/ComplianceService.h"
#include "shell/config/SDKDataV2.h"
#include "shell/taptap/TapFcm.h"
#include "shell/taptap/TapLoginUI.h"

namespace rovane {

namespace {

// Hands the login service's answer to the glue while it lives.
class TapLoginListener : public FcmListener {
 public:
  TapLoginListener(DuloTapSDK& sdk, std::shared_ptr<const bool> alive) : sdk_(&sdk), alive_(std::move(alive)) {}
  void OnSucceed(const FcmUser* user) override {
    if (*alive_) sdk_->OnLoginSucceed(user != nullptr ? &user->userId : nullptr);
  }
  void OnFailed(int code, const std::string& message) override {
    if (*alive_) sdk_->OnLoginFailed(code, message);
  }

 private:
  DuloTapSDK* sdk_;
  std::shared_ptr<const bool> alive_;
};

}  // namespace

void DuloTapSDK::Awake() { SetInstance(this); }

void DuloTapSDK::OnDestroy() { *alive_ = false; }

void DuloTapSDK::InitSDK(const SDKDataV2& data) {
  clientId = data.tapClientId;
  clientToken = data.tapClientToken;
  serverUrl = data.tapServerUrl;
}

void DuloTapSDK::InitTap(const SDKDataV2& data) {
  Log::Info("Init Tap --------------1");
  InitSDK(data);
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

void DuloTapSDK::Login() {
  if (service == nullptr) {
    Log::Error("tap login: no TapTap service in this build");
    return;
  }
  service->InitFcm(clientId, 0, std::make_shared<TapLoginListener>(*this, alive_));
}

void DuloTapSDK::OnLoginSucceed(const std::string* userId) {
  if (userId == nullptr || userId->empty()) {
    Log::Error("tap login: the service answered without a player");
    return;
  }
  characterId = *userId;
  Log::Info("tap characterId : " + characterId);
  if (TapLoginUI* panel = UIManager::Instance().tapLoginPanel; panel != nullptr && panel->IsShow()) panel->Hide();
}

void DuloTapSDK::OnLoginFailed(int code, const std::string& message) {
  Log::Error("tap login failed: " + std::to_string(code) + " " + message);
}

}  // namespace rovane
