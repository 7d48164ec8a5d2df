#pragma once

#include <memory>
#include <string>

#include "engine/core/Singleton.h"

namespace rovane {

class ComplianceService;

// The HYKB store's glue: runs its play-time compliance check before play and keeps the id of the
// user it admitted (what the gift-code request sends). Codes 2003 and 2005 end the game; other
// failures are logged and play goes on. Answers are handled on the main thread only.
class HykbSDK : public Singleton<HykbSDK> {
 public:
  static constexpr int kCodeRefused = 2003;
  static constexpr int kCodeUnverified = 2005;
  // The keys of the message that ends the game and of its button.
  static constexpr const char* kExitText = "complianceExit";
  static constexpr const char* kExitButton = "complianceExitOk";

  enum class State { NotStarted, Checking, Admitted, Failed, FailedContinuing };

  std::string kbUserId;

  void Awake() override;
  void OnDestroy() override { *alive_ = false; }
  // Starts the check through `service`, which must outlive the answer.
  void InitSDK(ComplianceService& service, const std::string& hykbGameId, int appOri);
  State state() const { return state_; }
  int versionChecks() const { return versionChecks_; }

  // The listeners' reports.
  void OnFcmSucceed(const std::string* userId);
  void OnFcmFailed(int code, const std::string& message);
  void OnAuxSucceed();
  void OnAuxFailed(int code, const std::string& message);

  void DoExitGame();
  void ExitGame();

 private:
  void CheckVersion();

  ComplianceService* service_ = nullptr;
  std::string gameId_;
  int appOri_ = 0;
  State state_ = State::NotStarted;
  int versionChecks_ = 0;
  // Shared with the listeners, so an answer after this component is gone reaches nobody.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rovane
