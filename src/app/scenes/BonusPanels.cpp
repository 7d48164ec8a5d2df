/*
 * Builds two reward panels through one shared PanelBuilder. Each build function adds its panel,
 * looks its widgets up by name in the layout and stores the panel in the registry only after
 * binding them. Both add to the builder's `missing`, and its result is read once, after both have
 * run.
 */
#include "app/scenes/BonusPanels.h"

#include "app/scenes/PanelBuilder.h"
#include "engine/ui/Text.h"
#include "game/ui/RovBonusUI.h"
#include "game/ui/RovOfflineUI.h"
#include "game/ui/RovUIManager.h"

namespace rovane {

namespace {

void BuildBonus(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovBonusUI>("BonusUI", "ui/bonus.toml");
  // Without a layout there is nothing to bind: the registry's pointer keeps its old value, and
  // Build still goes on to the next panel.
  if (!layout) return;
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  panel->contentText = layout->Get<Text>("contentText", b.missing);
  panel->adBtn = layout->Get<Button>("adBtn", b.missing);
  panel->adBtnText = layout->Get<Text>("adBtnText", b.missing);
  panel->goldX2Root = layout->Object("goldX2Root", b.missing);
  panel->Up2LevelRoot = layout->Object("Up2LevelRoot", b.missing);
  panel->doubleItemRoot = layout->Object("doubleItemRoot", b.missing);
  panel->autoMergeRoot = layout->Object("autoMergeRoot", b.missing);
  registry.bonusUI = panel;
}

void BuildOffline(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovOfflineUI>("OfflineUI", "ui/offline.toml", PanelBuilder::Closing::Never);
  if (!layout) return;
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  panel->getText = layout->Get<Text>("getText", b.missing);
  panel->get2Text = layout->Get<Text>("get2Text", b.missing);
  panel->tipContentText = layout->Get<Text>("tipContentText", b.missing);
  panel->getBtn = layout->Get<Button>("getBtn", b.missing);
  panel->doubleBtn = layout->Get<Button>("doubleBtn", b.missing);
  panel->goldCountText = layout->Get<Text>("goldCountText", b.missing);
  panel->diamondCountText = layout->Get<Text>("diamondCountText", b.missing);
  registry.offlineUI = panel;
}

}  // namespace

std::optional<std::string> BonusPanels::Build(Runtime& runtime, GameObject& uiRoot, RovUIManager& registry) {
  PanelBuilder builder(runtime, uiRoot);
  BuildBonus(builder, registry);
  BuildOffline(builder, registry);
  // Read last, so that a problem in the first panel does not keep the second from being built and
  // checked.
  return builder.Result();
}

}  // namespace rovane
