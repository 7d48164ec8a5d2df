#pragma once

#include <string>

#include "shell/compliance/SimulatedComplianceService.h"

namespace rovane {

class HykbSDK;
class Scene;
class Settings;
struct SDKDataV2;

// Where a HYKB build's start-up (the SDK manager) begins the play-time compliance check: one
// object "HykbSDK" with the SDK glue and our simulated compliance service, configured from the
// [compliance] settings, and the check started with the game's ids from the SDK settings.
class ComplianceStartup {
 public:
  // The started SDK, or nullptr with `error` set when the settings are out of what they allow.
  static HykbSDK* StartHykb(Scene& scene, const Settings& settings, const SDKDataV2& data,
                            SimulatedComplianceService::Clock clock, std::string& error);
};

}  // namespace rovane
