#pragma once

#include <string>

#include "shell/compliance/SimulatedComplianceService.h"

namespace rovane {

class DuloTapSDK;
class HykbSDK;
class Scene;
class Settings;
struct SDKDataV2;

// Where a HYKB build's start-up (the SDK manager) begins the play-time compliance check: one
// object "HykbSDK" with the SDK glue and our simulated compliance service, configured from the
// [compliance] settings, and the check started with the game's ids from the SDK settings. A TapTap
// build's start gets its simulated login service, configured from the [taptap] settings, the same way.
class ComplianceStartup {
 public:
  static constexpr const char* kTapTable = "taptap";

  // The started SDK, or nullptr with `error` set when the settings are out of what they allow.
  static HykbSDK* StartHykb(Scene& scene, const Settings& settings, const SDKDataV2& data,
                            SimulatedComplianceService::Clock clock, std::string& error);
  // The TapTap glue started (its login panel shown, or its login checked), or nullptr with `error`.
  static DuloTapSDK* StartTap(Scene& scene, const Settings& settings, const SDKDataV2& data,
                              SimulatedComplianceService::Clock clock, std::string& error);
};

}  // namespace rovane
