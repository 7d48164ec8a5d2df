#include "shell/compliance/ComplianceStartup.h"

#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "shell/compliance/HykbSDK.h"
#include "shell/config/SDKDataV2.h"

namespace rovane {

HykbSDK* ComplianceStartup::StartHykb(Scene& scene, const Settings& settings, const SDKDataV2& data,
                                      SimulatedComplianceService::Clock clock, std::string& error) {
  std::optional<SimulatedComplianceService::Config> config = SimulatedComplianceService::ReadConfig(settings, error);
  if (!config) return nullptr;
  GameObject& object = scene.CreateObject("HykbSDK");
  auto& service = object.AddComponent<SimulatedComplianceService>();
  service.Configure(std::move(*config), clock);
  auto& sdk = object.AddComponent<HykbSDK>();
  sdk.InitSDK(service, data.hykbGameId, data.appOri);
  return &sdk;
}

}  // namespace rovane
