#include "shell/taptap/TapStartup.h"

#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "shell/taptap/DuloTapSDK.h"

namespace rovane {

DuloTapSDK* TapStartup::StartTap(Scene& scene, const Settings& settings, const SDKDataV2& data,
                                 SimulatedComplianceService::Clock clock, std::string& error) {
  std::optional<SimulatedComplianceService::Config> config =
      SimulatedComplianceService::ReadConfig(settings, error, kTable);
  if (!config) return nullptr;
  DuloTapSDK* found = scene.FindObjectOfType<DuloTapSDK>();
  DuloTapSDK& sdk = found != nullptr ? *found : scene.CreateObject("DuloTapSDK").AddComponent<DuloTapSDK>();
  auto& service = sdk.gameObject().AddComponent<SimulatedComplianceService>();
  service.Configure(std::move(*config), clock);
  sdk.service = &service;
  sdk.autoLogin = settings.GetBool(std::string(kTable) + ".autoLogin", sdk.autoLogin);
  sdk.InitTap(data);
  return &sdk;
}

}  // namespace rovane
