#include "game/ui/profile/ProfilePanels.h"

#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/PanelBuilder.h"
#include "framework/ui/WidgetBinder.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/profile/ExportUI.h"
#include "game/ui/profile/PlayerOptions.h"
#include "game/ui/profile/SettingOptions.h"
#include "game/ui/profile/StatisticsUI.h"

namespace rovane {
namespace {

StatisticsUI* BuildStatistics(PanelBuilder& b) {
  auto [panel, layout] = b.AddPanel<StatisticsUI>("StatisticsUI", "ui/statistics.toml");
  return layout ? panel : nullptr;
}

ExportUI* BuildExportBox(PanelBuilder& b) {
  auto [panel, layout] = b.AddPanel<ExportUI>("ExportUI", "ui/export.toml");
  if (!layout) return nullptr;
  if (GameObject* field = layout->Object("fileInput", b.missing)) {
    auto& input = field->AddComponent<InputField>();
    input.textComponent = layout->Get<Text>("fileInputText", b.missing);
    panel->fileInput = &input;
  }
  return panel;
}

}  // namespace

std::optional<std::string> ProfilePanels::BuildSettingOptions(Runtime& runtime, GameObject& panelBox) {
  PanelBuilder b(runtime, panelBox);
  GameObject& object = SceneParts::Stretched(panelBox.scene(), "SettingOptions", &panelBox);
  auto& options = object.AddComponent<SettingOptions>();
  if (std::optional<UiLayout> layout = b.Layout("ui/setting_options.toml", object)) {
    WidgetBinder::Bind(*layout, options, b.missing);
  }
  if (std::optional<std::string> broken = b.Result()) return broken;
  options.Wire();
  return std::nullopt;
}

std::optional<std::string> ProfilePanels::Build(Runtime& runtime, GameObject& uiRoot, const RovUIManager& registry) {
  PanelBuilder builder(runtime, uiRoot);
  auto& options = uiRoot.scene().CreateObject("PlayerOptions").AddComponent<PlayerOptions>();
  options.statisticsUI = BuildStatistics(builder);
  options.exportUI = BuildExportBox(builder);
  if (std::optional<std::string> broken = builder.Result()) return broken;
  if (registry.settingUI == nullptr || registry.settingUI->aniRoot == nullptr) return std::string("no settings panel");
  return BuildSettingOptions(runtime, registry.settingUI->aniRoot->gameObject());
}

}  // namespace rovane
