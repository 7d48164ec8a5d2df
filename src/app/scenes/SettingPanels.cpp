#include "app/scenes/SettingPanels.h"

#include <array>

#include "app/scenes/PanelBuilder.h"
#include "engine/config/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageBtn.h"
#include "game/ui/RovBagUI.h"
#include "game/ui/RovJobUI.h"
#include "game/ui/RovQDUI.h"
#include "game/ui/RovSettingUI.h"
#include "game/ui/RovUIManager.h"

namespace rovane {

namespace {

// The game's page on the TapTap store, which the daily store prompt leads to.
constexpr const char* kStoreLinkSetting = "links.tapTapStore";

// Spanish has no display name of its own ("......"); its button says what it is.
constexpr const char* kSpanishShowName = "Español";

// The languages the game ships, in the order their buttons stand.
constexpr std::array kLanguages = {SystemLanguage::Chinese, SystemLanguage::ChineseTraditional, SystemLanguage::English,
                                   SystemLanguage::Spanish};

// A slider needs a second widget for its filled part, named after it: "soundVolumeSlider" goes
// with "soundVolumeSliderFill". The fill is looked up only when the slider exists, so a missing
// slider is not reported twice. Returns null in that case.
Slider* BindSlider(PanelBuilder& b, const UiLayout& layout, const char* name) {
  auto* slider = layout.Get<Slider>(name, b.missing);
  if (slider != nullptr) slider->fillRect = layout.Get<RectTransform>(std::string(name) + "Fill", b.missing);
  return slider;
}

// Turns the numbered objects of the settings layout into language buttons. Each k joins three
// names, the button, its text and its mark, with the language at the same position in kLanguages:
// k = 2 is English.
void BindLanguageButtons(PanelBuilder& b, const UiLayout& layout, RovSettingUI& panel) {
  for (std::size_t k = 0; k < kLanguages.size(); ++k) {
    GameObject* object = layout.Object(PanelBuilder::Numbered("languageBtn", k), b.missing);
    // Ends at the first missing button; those before it are already in the panel's list.
    if (object == nullptr) return;
    auto& language = object->AddComponent<LanguageBtn>();
    language.languageBtn = layout.Get<Button>(PanelBuilder::Numbered("languageBtn", k), b.missing);
    language.languageText = layout.Get<Text>(PanelBuilder::Numbered("languageText", k), b.missing);
    language.selectImage = layout.Get<Image>(PanelBuilder::Numbered("languageMark", k), b.missing);
    // A mark under the chosen language only.
    language.selectHide = false;
    language.curSystemLanguage = kLanguages[k];
    // The other languages leave showName untouched.
    if (kLanguages[k] == SystemLanguage::Spanish) language.showName = kSpanishShowName;
    panel.languageBtns.push_back(&language);
  }
}

void BuildSetting(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovSettingUI>("SettingUI", "ui/setting.toml");
  if (!layout) return;
  panel->soundBtn = layout->Get<Button>("soundBtn", b.missing);
  panel->soundOn = layout->Object("soundOn", b.missing);
  panel->soundOff = layout->Object("soundOff", b.missing);
  panel->soundText = layout->Get<Text>("soundText", b.missing);
  panel->musicBtn = layout->Get<Button>("musicBtn", b.missing);
  panel->musicOn = layout->Object("musicOn", b.missing);
  panel->musicOff = layout->Object("musicOff", b.missing);
  panel->musicText = layout->Get<Text>("musicText", b.missing);
  panel->topUIPosSlider = BindSlider(b, *layout, "topUIPosSlider");
  panel->soundVolumeSlider = BindSlider(b, *layout, "soundVolumeSlider");
  panel->musicVolumeSlider = BindSlider(b, *layout, "musicVolumeSlider");
  panel->giftCodeBtn = layout->Get<Button>("giftCodeBtn", b.missing);
  panel->ysBtn = layout->Get<Button>("ysBtn", b.missing);
  panel->yhBtn = layout->Get<Button>("yhBtn", b.missing);
  panel->privacyChoicesBtn = layout->Get<Button>("privacyChoicesBtn", b.missing);
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  panel->soundLabel = layout->Get<Text>("soundLabel", b.missing);
  panel->musicLabel = layout->Get<Text>("musicLabel", b.missing);
  panel->topLabel = layout->Get<Text>("topLabel", b.missing);
  panel->languageLabel = layout->Get<Text>("languageLabel", b.missing);
  panel->ysText = layout->Get<Text>("ysText", b.missing);
  panel->yhText = layout->Get<Text>("yhText", b.missing);
  panel->giftCodeText = layout->Get<Text>("giftCodeText", b.missing);
  panel->privacyChoicesText = layout->Get<Text>("privacyChoicesText", b.missing);
  BindLanguageButtons(b, *layout, *panel);
  registry.settingUI = panel;
}

// `settings` may be null, in which case the panel keeps the storeLink it was created with.
void BuildQD(PanelBuilder& b, RovUIManager& registry, const Settings* settings) {
  auto [panel, layout] = b.AddPanel<RovQDUI>("QDUI", "ui/qd.toml");
  if (!layout) return;
  panel->qdTitleText = layout->Get<Text>("qdTitleText", b.missing);
  panel->qdNeiRongText = layout->Get<Text>("qdNeiRongText", b.missing);
  panel->goBtn = layout->Get<Button>("goBtn", b.missing);
  panel->noBtn = layout->Get<Button>("noBtn", b.missing);
  panel->goText = layout->Get<Text>("goText", b.missing);
  panel->noText = layout->Get<Text>("noText", b.missing);
  // Copied once at build time, so a setting changed afterwards does not reach the panel.
  if (settings != nullptr) panel->storeLink = settings->GetString(kStoreLinkSetting);
  registry.qdUI = panel;
}

// The button for changing the job stands here, while the job panel itself is built by the next
// function.
void BuildBag(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovBagUI>("BagUI", "ui/bag.toml");
  if (!layout) return;
  panel->changeJobBtn = layout->Get<Button>("changeJobBtn", b.missing);
  panel->jobIcon = layout->Get<Image>("jobIcon", b.missing);
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  panel->changeJobText = layout->Get<Text>("changeJobText", b.missing);
  registry.bagUI = panel;
}

void BuildJob(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovJobUI>("JobUI", "ui/job.toml");
  if (!layout) return;
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  registry.jobUI = panel;
}

}  // namespace

// The build order is the drawing order, so the job panel lies over the bag panel whose button
// refers to it. `settings` is used only for the store link.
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
