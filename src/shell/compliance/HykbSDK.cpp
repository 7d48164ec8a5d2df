#include "shell/compliance/HykbSDK.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/localization/Localization.h"
#include "shell/compliance/AuxInitListener.h"
#include "shell/compliance/ComplianceService.h"
#include "shell/compliance/UnionFcmListenerProxy.h"
#include "shell/startup/QuitOnlyBox.h"

namespace rovane {

void HykbSDK::Awake() { SetInstance(this); }

void HykbSDK::InitSDK(ComplianceService& service, const std::string& hykbGameId, int appOri) {
  Log::Info("INIT FCM SDK-------------------");
  service_ = &service;
  gameId_ = hykbGameId;
  appOri_ = appOri;
  // Set before the call, so an answer given inside InitFcm is not overwritten by Checking.
  state_ = State::Checking;
  service.InitFcm(hykbGameId, appOri, std::make_shared<UnionFcmListenerProxy>(*this, alive_));
}

void HykbSDK::OnFcmSucceed(const std::string* userId) {
  if (userId == nullptr) return;
  kbUserId = *userId;
  state_ = State::Admitted;
  Log::Info("kb user Id : " + kbUserId);
  CheckVersion();
}

void HykbSDK::OnFcmFailed(int code, const std::string& message) {
  Log::Error("HYKB compliance failed: " + std::to_string(code) + " " + message);
  // Codes 2003 and 2005 bring up the exit box; another code, say 1001, ends in FailedContinuing
  // without one.
  if (code == kCodeRefused || code == kCodeUnverified) {
    state_ = State::Failed;
    DoExitGame();
    return;
  }
  state_ = State::FailedContinuing;
}

void HykbSDK::CheckVersion() {
  if (service_ == nullptr) return;
  ++versionChecks_;
  service_->InitAux(gameId_, appOri_, std::make_shared<AuxInitListener>(*this, alive_));
}

void HykbSDK::OnAuxSucceed() { Log::Info("好游快爆 唤起更新 init success"); }

void HykbSDK::OnAuxFailed(int code, const std::string& message) {
  Log::Error("好游快爆 唤起更新 init 失败：" + std::to_string(code) + " " + message);
}

void HykbSDK::DoExitGame() {
  Log::Info("do exit game");
  QuitOnlyBox::Show(runtime(), Localization::Instance().GetString(kExitText),
                    Localization::Instance().GetString(kExitButton), [this] { ExitGame(); });
}

void HykbSDK::ExitGame() {
  Log::Info("do exit game do application quit ----------");
  runtime().Quit();
}

}  // namespace rovane
