#include "game/ui/settings/SettingPanels.h"

#include <array>

#include "engine/config/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/localization/LanguageBtn.h"
#include "framework/ui/PanelBuilder.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/settings/RovBagUI.h"
#include "game/ui/settings/RovJobUI.h"
#include "game/ui/settings/RovQDUI.h"
#include "game/ui/settings/RovSettingUI.h"

namespace rovane {

namespace {

// The game's page on the TapTap store, which the daily store prompt leads to.
constexpr const char* kStoreLinkSetting = "links.tapTapStore";

// Spanish has no display name of its own ("......"); its button says what it is.
constexpr const char* kSpanishShowName = "Español";

// The languages the game ships, in the order their buttons stand.
constexpr std::array kLanguages = {SystemLanguage::Chinese, SystemLanguage::ChineseTraditional, SystemLanguage::English,
                                   SystemLanguage::Spanish};

// A slider's fill and knob are the widgets named after it with "Fill" and "Knob".
void BindSliderFill(PanelBuilder& b, const UiLayout& layout, Slider* slider, const char* name) {
  if (slider == nullptr) return;
  slider->fillRect = layout.Get<RectTransform>(std::string(name) + "Fill", b.missing);
  slider->handleRect = layout.Get<RectTransform>(std::string(name) + "Knob", b.missing);
}

void BindLanguageButtons(PanelBuilder& b, const UiLayout& layout, RovSettingUI& panel) {
  for (std::size_t k = 0; k < kLanguages.size(); ++k) {
    // languageBtnN shows its name in languageTextN and its mark in languageMarkN.
    auto* language = b.Attach<LanguageBtn>(layout, PanelBuilder::Numbered("languageBtn", k), std::to_string(k + 1));
    if (language == nullptr) return;
    // A mark under the chosen language only.
    language->selectHide = false;
    language->curSystemLanguage = kLanguages[k];
    if (kLanguages[k] == SystemLanguage::Spanish) language->showName = kSpanishShowName;
    panel.languageBtns.push_back(language);
  }
}

void BuildSetting(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovSettingUI>("SettingUI", "ui/setting.toml");
  if (!layout) return;
  BindSliderFill(b, *layout, panel->topUIPosSlider, "topUIPosSlider");
  BindSliderFill(b, *layout, panel->soundVolumeSlider, "soundVolumeSlider");
  BindSliderFill(b, *layout, panel->musicVolumeSlider, "musicVolumeSlider");
  BindLanguageButtons(b, *layout, *panel);
  registry.settingUI = panel;
}

void BuildQD(PanelBuilder& b, RovUIManager& registry, const Settings* settings) {
  auto [panel, layout] = b.AddPanel<RovQDUI>("QDUI", "ui/qd.toml");
  if (!layout) return;
  if (settings != nullptr) panel->storeLink = settings->GetString(kStoreLinkSetting);
  registry.qdUI = panel;
}

void BuildBag(PanelBuilder& b, RovUIManager& registry) {
  registry.bagUI = b.AddPanel<RovBagUI>("BagUI", "ui/bag.toml").first;
}

void BuildJob(PanelBuilder& b, RovUIManager& registry) {
  registry.jobUI = b.AddPanel<RovJobUI>("JobUI", "ui/job.toml").first;
}

}  // namespace

std::optional<std::string> SettingPanels::Build(Runtime& runtime, GameObject& uiRoot, RovUIManager& registry,
                                                const Settings* settings) {
  PanelBuilder builder(runtime, uiRoot);
  BuildBag(builder, registry);
  BuildJob(builder, registry);
  BuildSetting(builder, registry);
  // Last: over the others, as the main screen shows it at start.
  BuildQD(builder, registry, settings);
  return builder.Result();
}

}  // namespace rovane
