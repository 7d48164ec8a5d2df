#include "game/ui/profile/SettingOptions.h"

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/event/EventManager.h"
#include "framework/localization/LanguageBtn.h"
#include "framework/localization/Localization.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/profile/PlayerOptions.h"

namespace rovane {
namespace {

using DuloEvent::EventManager;

constexpr int kNotations = static_cast<int>(NumberNotation::Engineering) + 1;
constexpr int kCalmLevels = static_cast<int>(CalmAnimations::Off) + 1;
constexpr std::array<const char*, kCalmLevels> kCalmKeys = {"calmFull", "calmReduced", "calmOff"};

// Each press: its click, then its operation.
template <typename Press>
void OnPress(Button* button, Press press) {
  button->onClick.Subscribe([press] {
    PanelSupport::PlayAudio("UIClick");
    press();
  });
}

}  // namespace

void SettingOptions::OnEnable() {
  EventManager::Instance().Register(LanguageBtn::kLanguageChangeEvent,
                                    EventManager::EventHandler::Bind(*this, &SettingOptions::OnLanguageChange));
  UpdateText();
}

void SettingOptions::OnDisable() {
  EventManager::Instance().UnRegister(LanguageBtn::kLanguageChangeEvent,
                                      EventManager::EventHandler::Bind(*this, &SettingOptions::OnLanguageChange));
}

void SettingOptions::Wire() {
  OnPress(exportBtn, [] { PlayerOptions::Instance().ExportProfile(); });
  OnPress(importBtn, [] { PlayerOptions::Instance().OpenImport(); });
  OnPress(statisticsBtn, [] { PlayerOptions::Instance().OpenStatistics(); });
  OnPress(notationBtn, [this] { NextNotation(); });
  OnPress(calmBtn, [this] { NextCalmAnimations(); });
  UpdateText();
}

void SettingOptions::UpdateText() {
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

void SettingOptions::OnLanguageChange(const std::any& /*sender*/, DuloEvent::Event& /*e*/) { UpdateText(); }

void SettingOptions::NextNotation() {
  const int next = (static_cast<int>(PanelSupport::Player().display.notation) + 1) % kNotations;
  PlayerOptions::Instance().SetNotation(static_cast<NumberNotation>(next));
  UpdateText();
}

void SettingOptions::NextCalmAnimations() {
  const int next = (static_cast<int>(PanelSupport::Player().display.calmAnimations) + 1) % kCalmLevels;
  PlayerOptions::Instance().SetCalmAnimations(static_cast<CalmAnimations>(next));
  UpdateText();
}

}  // namespace rovane
