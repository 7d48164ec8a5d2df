#pragma once

#include <memory>
#include <string>

#include "shell/compliance/ComplianceListeners.h"

namespace rovane {

// The store's play-time (anti-addiction) compliance service and its update prompt, as HykbSDK
// uses them. The listener is kept until it has been answered.
class ComplianceService {
 public:
  virtual ~ComplianceService() = default;
  virtual void InitFcm(const std::string& gameId, int appOri, std::shared_ptr<FcmListener> listener) = 0;
  virtual void InitAux(const std::string& gameId, int appOri, std::shared_ptr<AuxListener> listener) = 0;
};

}  // namespace rovane
