#pragma once

#include <memory>
#include <utility>

#include "shell/compliance/ComplianceListeners.h"

namespace rovane {

class HykbSDK;

// Hands the update-prompt service's answer to HykbSDK.
class AuxInitListener : public AuxListener {
 public:
  // Silent once the SDK component is gone (`alive` false).
  AuxInitListener(HykbSDK& sdk, std::shared_ptr<const bool> alive) : sdk_(&sdk), alive_(std::move(alive)) {}
  void OnSucceed() override;
  void OnFailed(int code, const std::string& message) override;

 private:
  bool Reaches() const { return alive_ && *alive_; }

  HykbSDK* sdk_;
  std::shared_ptr<const bool> alive_;
};

}  // namespace rovane
