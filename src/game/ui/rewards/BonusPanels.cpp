#include "game/ui/rewards/BonusPanels.h"

#include "framework/ui/PanelBuilder.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/rewards/RovBonusUI.h"
#include "game/ui/rewards/RovOfflineUI.h"

namespace rovane {

namespace {

void BuildBonus(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovBonusUI>("BonusUI", "ui/bonus.toml");
  if (!layout) return;
  registry.bonusUI = panel;
}

void BuildOffline(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovOfflineUI>("OfflineUI", "ui/offline.toml");
  if (!layout) return;
  registry.offlineUI = panel;
}

}  // namespace

std::optional<std::string> BonusPanels::Build(Runtime& runtime, GameObject& uiRoot, RovUIManager& registry) {
  PanelBuilder builder(runtime, uiRoot);
  BuildBonus(builder, registry);
  BuildOffline(builder, registry);
  return builder.Result();
}

}  // namespace rovane
