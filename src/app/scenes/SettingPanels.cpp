#include "app/scenes/SettingPanels.h"

#include <array>

#include "app/scenes/PanelBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageBtn.h"
#include "game/ui/RovSettingUI.h"
#include "game/ui/RovUIManager.h"

namespace rovane {

namespace {

// The languages the game ships, in the order their buttons stand.
constexpr std::array kLanguages = {SystemLanguage::Chinese, SystemLanguage::ChineseTraditional, SystemLanguage::English,
                                   SystemLanguage::Spanish};

Slider* BindSlider(PanelBuilder& b, const UiLayout& layout, const char* name) {
  auto* slider = layout.Get<Slider>(name, b.missing);
  if (slider != nullptr) slider->fillRect = layout.Get<RectTransform>(std::string(name) + "Fill", b.missing);
  return slider;
}

void BindLanguageButtons(PanelBuilder& b, const UiLayout& layout, RovSettingUI& panel) {
  for (std::size_t k = 0; k < kLanguages.size(); ++k) {
    GameObject* object = layout.Object(PanelBuilder::Numbered("languageBtn", k), b.missing);
    if (object == nullptr) return;
    auto& language = object->AddComponent<LanguageBtn>();
    language.languageBtn = layout.Get<Button>(PanelBuilder::Numbered("languageBtn", k), b.missing);
    language.languageText = layout.Get<Text>(PanelBuilder::Numbered("languageText", k), b.missing);
    language.selectImage = layout.Get<Image>(PanelBuilder::Numbered("languageMark", k), b.missing);
    // A mark under the chosen language only.
    language.selectHide = false;
    language.curSystemLanguage = kLanguages[k];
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
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  panel->soundLabel = layout->Get<Text>("soundLabel", b.missing);
  panel->musicLabel = layout->Get<Text>("musicLabel", b.missing);
  panel->topLabel = layout->Get<Text>("topLabel", b.missing);
  panel->languageLabel = layout->Get<Text>("languageLabel", b.missing);
  panel->ysText = layout->Get<Text>("ysText", b.missing);
  panel->yhText = layout->Get<Text>("yhText", b.missing);
  panel->giftCodeText = layout->Get<Text>("giftCodeText", b.missing);
  BindLanguageButtons(b, *layout, *panel);
  registry.settingUI = panel;
}

}  // namespace

std::optional<std::string> SettingPanels::Build(Runtime& runtime, GameObject& uiRoot, RovUIManager& registry,
                                                const Settings* /*settings*/) {
  PanelBuilder builder(runtime, uiRoot);
  BuildSetting(builder, registry);
  return builder.Result();
}

}  // namespace rovane
