#pragma once

#include <string>

#include "shell/compliance/SimulatedComplianceService.h"

namespace rovane {

class DuloTapSDK;
class Scene;
class Settings;
struct SDKDataV2;

// Where a TapTap build's start-up (the SDK manager) begins: the glue with its simulated login
// service, configured from the [taptap] settings, and the glue started.
class TapStartup {
 public:
  static constexpr const char* kTable = "taptap";

  // The started glue (its login panel shown, or its login checked), or nullptr with `error` set when
  // the settings are out of what they allow.
  static DuloTapSDK* StartTap(Scene& scene, const Settings& settings, const SDKDataV2& data,
                              SimulatedComplianceService::Clock clock, std::string& error);
};

}  // namespace rovane
