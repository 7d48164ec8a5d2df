/*
 * Builds the player's statistics and export panels under the UI root and a block of option buttons
 * inside the existing settings panel. The first two are handed to a RovPlayerOptions component on
 * an object of its own. The settings panel must already be in the registry with its aniRoot bound.
 * Lookups record absent widgets in the PanelBuilder, whose Result is asked once per group of
 * panels.
 */
#include "app/scenes/ProfilePanels.h"

#include "app/scenes/PanelBuilder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ui/RovExportUI.h"
#include "game/ui/RovPlayerOptions.h"
#include "game/ui/RovSettingOptions.h"
#include "game/ui/RovStatisticsUI.h"
#include "game/ui/RovUIManager.h"

namespace rovane {
namespace {

// Returns null if the layout can't be built; the reason is then in the builder, so the caller can
// go on to the next panel.
RovStatisticsUI* BuildStatistics(PanelBuilder& b) {
  auto [panel, layout] = b.AddPanel<RovStatisticsUI>("StatisticsUI", "ui/statistics.toml");
  if (!layout) return nullptr;
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  // Widget names count from 1 while the arrays count from 0: k = 0 binds label1 and value1. The
  // layout needs a pair for each of the kRows rows.
  for (std::size_t k = 0; k < RovStatisticsUI::kRows; ++k) {
    panel->labels[k] = layout->Get<Text>(PanelBuilder::Numbered("label", k), b.missing);
    panel->values[k] = layout->Get<Text>(PanelBuilder::Numbered("value", k), b.missing);
  }
  return panel;
}

RovExportUI* BuildExportBox(PanelBuilder& b) {
  auto [panel, layout] = b.AddPanel<RovExportUI>("ExportUI", "ui/export.toml");
  if (!layout) return nullptr;
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  panel->codeText = layout->Get<Text>("codeText", b.missing);
  panel->statusText = layout->Get<Text>("statusText", b.missing);
  panel->hintText = layout->Get<Text>("hintText", b.missing);
  panel->copyBtn = layout->Get<Button>("copyBtn", b.missing);
  panel->copyBtnText = layout->Get<Text>("copyBtnText", b.missing);
  panel->importClipboardBtn = layout->Get<Button>("importClipboardBtn", b.missing);
  panel->importClipboardText = layout->Get<Text>("importClipboardText", b.missing);
  panel->importFileBtn = layout->Get<Button>("importFileBtn", b.missing);
  panel->importFileText = layout->Get<Text>("importFileText", b.missing);
  // The layout supplies the box and its text, and the InputField that joins them is added here.
  // The panel keeps a plain pointer to that component, which belongs to the box's object.
  if (GameObject* field = layout->Object("fileInput", b.missing)) {
    auto& input = field->AddComponent<InputField>();
    input.textComponent = layout->Get<Text>("fileInputText", b.missing);
    panel->fileInput = &input;
  }
  return panel;
}

}  // namespace

// Uses a builder of its own, so its failures are separate from those of the other panels. The
// object is stretched by hand rather than through AddPanel, because this block has no roots or
// close buttons to bind.
std::optional<std::string> ProfilePanels::BuildSettingOptions(Runtime& runtime, GameObject& panelBox) {
  PanelBuilder b(runtime, panelBox);
  GameObject& object = SceneParts::Stretched(panelBox.scene(), "SettingOptions", &panelBox);
  auto& options = object.AddComponent<RovSettingOptions>();
  if (std::optional<UiLayout> layout = b.Layout("ui/setting_options.toml", object)) {
    options.exportBtn = layout->Get<Button>("exportBtn", b.missing);
    options.exportText = layout->Get<Text>("exportText", b.missing);
    options.importBtn = layout->Get<Button>("importBtn", b.missing);
    options.importText = layout->Get<Text>("importText", b.missing);
    options.statisticsBtn = layout->Get<Button>("statisticsBtn", b.missing);
    options.statisticsText = layout->Get<Text>("statisticsText", b.missing);
    options.notationBtn = layout->Get<Button>("notationBtn", b.missing);
    options.notationText = layout->Get<Text>("notationText", b.missing);
    options.calmBtn = layout->Get<Button>("calmBtn", b.missing);
    options.calmText = layout->Get<Text>("calmText", b.missing);
  }
  if (std::optional<std::string> broken = b.Result()) return broken;
  // Wired after Result has passed, when every button and text above is bound.
  options.Wire();
  return std::nullopt;
}

std::optional<std::string> ProfilePanels::Build(Runtime& runtime, GameObject& uiRoot, const RovUIManager& registry) {
  PanelBuilder builder(runtime, uiRoot);
  auto& options = uiRoot.scene().CreateObject("RovPlayerOptions").AddComponent<RovPlayerOptions>();
  options.statisticsUI = BuildStatistics(builder);
  options.exportUI = BuildExportBox(builder);
  // Tested before the settings panel is touched, so a null from either build function above ends
  // the build here.
  if (std::optional<std::string> broken = builder.Result()) return broken;
  // Both pointers are tested because the next line goes through them to reach the object that will
  // hold the option buttons.
  if (registry.settingUI == nullptr || registry.settingUI->aniRoot == nullptr) return std::string("no settings panel");
  return BuildSettingOptions(runtime, registry.settingUI->aniRoot->gameObject());
}

}  // namespace rovane
