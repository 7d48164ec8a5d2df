/*
 * Draws the captions of the extra settings buttons and passes each press on to RovPlayerOptions.
 * The two switches keep no state here: a press reads the current choice from the profile, sets the
 * next one and redraws from the profile. The captions are also redrawn on a language change, which
 * is listened to between OnEnable and OnDisable.
 */
#include "game/ui/RovSettingOptions.h"

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/event/EventManager.h"
#include "framework/localization/LanguageBtn.h"
#include "framework/localization/Localization.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovPlayerOptions.h"

namespace rovane {
namespace {

using DuloEvent::EventManager;

// Last enumerator plus one: this is the number of choices as long as Engineering stays last and
// the values run from 0 without gaps.
constexpr int kNotations = static_cast<int>(NumberNotation::Engineering) + 1;
constexpr int kCalmLevels = static_cast<int>(CalmAnimations::Off) + 1;
// UpdateText uses the enum's value as the index, so the keys must stand in the order of
// CalmAnimations.
constexpr std::array<const char*, kCalmLevels> kCalmKeys = {"calmFull", "calmReduced", "calmOff"};

// Each press: its click, then its operation.
template <typename Press>
void OnPress(Button* button, Press press) {
  // The press is captured by copy because the parameter is gone once OnPress returns, long before
  // a click.
  button->onClick.Subscribe([press] {
    PanelSupport::PlayAudio("UIClick");
    press();
  });
}

}  // namespace

void RovSettingOptions::OnEnable() {
  EventManager::Instance().Register(LanguageBtn::kLanguageChangeEvent,
                                    EventManager::EventHandler::Bind(*this, &RovSettingOptions::OnLanguageChange));
  UpdateText();
}

void RovSettingOptions::OnDisable() {
  // The handler is built anew here, so it must name the same object and method as the one in
  // OnEnable.
  EventManager::Instance().UnRegister(LanguageBtn::kLanguageChangeEvent,
                                      EventManager::EventHandler::Bind(*this, &RovSettingOptions::OnLanguageChange));
}

void RovSettingOptions::Wire() {
  OnPress(exportBtn, [] { RovPlayerOptions::Instance().ExportProfile(); });
  OnPress(importBtn, [] { RovPlayerOptions::Instance().OpenImport(); });
  OnPress(statisticsBtn, [] { RovPlayerOptions::Instance().OpenStatistics(); });
  OnPress(notationBtn, [this] { NextNotation(); });
  OnPress(calmBtn, [this] { NextCalmAnimations(); });
  UpdateText();
}

void RovSettingOptions::UpdateText() {
  // Enabled as the scene is built, before its widgets are set and the profile is loaded.
  if (notationText == nullptr || RovDataManager::Instance().playerData == nullptr) return;
  const Localization& texts = Localization::Instance();
  const DisplaySettings& display = PanelSupport::Player().display;
  exportText->text = texts.GetString("settingExport");
  importText->text = texts.GetString("settingImport");
  statisticsText->text = texts.GetString("settingStatistics");
  notationText->text =
      texts.GetFormatString("settingNotation", NotationText(BigNumber(kNotationSample), display.notation));
  calmText->text = texts.GetString(kCalmKeys[static_cast<std::size_t>(display.calmAnimations)]);
}

void RovSettingOptions::OnLanguageChange(const std::any& /*sender*/, DuloEvent::Event& /*e*/) { UpdateText(); }

void RovSettingOptions::NextNotation() {
  const int next = (static_cast<int>(PanelSupport::Player().display.notation) + 1) % kNotations;
  RovPlayerOptions::Instance().SetNotation(static_cast<NumberNotation>(next));
  UpdateText();
}

void RovSettingOptions::NextCalmAnimations() {
  // The remainder closes the circle: Off plus one equals kCalmLevels, which leaves 0, so the press
  // after the last level returns to the first.
  const int next = (static_cast<int>(PanelSupport::Player().display.calmAnimations) + 1) % kCalmLevels;
  RovPlayerOptions::Instance().SetCalmAnimations(static_cast<CalmAnimations>(next));
  UpdateText();
}

}  // namespace rovane
