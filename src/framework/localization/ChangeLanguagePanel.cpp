/*
 * Cycles through a language list with one button: Start finds the current language's place, and a
 * click moves on by one and, with changeNow, switches language.
 */
#include "framework/localization/ChangeLanguagePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"

namespace rovane {

void ChangeLanguagePanel::Start() {
  // The last place of the current language in the list, the first entry when it is not there.
  curLanguageIndex = 0;
  const SystemLanguage current = Localization::Instance().curLanguage;
  for (size_t i = 0; i < languageList.size(); ++i) {
    if (languageList[i] == current) curLanguageIndex = static_cast<int>(i);
  }
  languageBtn->onClick.Subscribe([this] { OnClick(); });
  ShowName();
}

void ChangeLanguagePanel::OnClick() {
  // Keeps the modulo below from dividing by zero.
  if (languageList.empty()) return;
  // With three languages, index 2 wraps to (2 + 1) % 3 = 0.
  curLanguageIndex = (curLanguageIndex + 1) % static_cast<int>(languageList.size());
  if (!changeNow) return;
  const SystemLanguage language = languageList[static_cast<size_t>(curLanguageIndex)];
  Localization& texts = Localization::Instance();
  // This only saves the choice; SetLanguage is what loads the texts.
  texts.UpdateSystemLanguage(language);
  texts.SetLanguage(language);
  ShowName();
  // Fired last, so subscribers already find the new language in place.
  languageChangeEvent.Invoke();
}

void ChangeLanguagePanel::ShowName() {
  if (changeNow) {
    languageNameText->text = Localization::GetLanguageShowName(Localization::Instance().curLanguage);
  } else if (!languageList.empty()) {
    languageNameText->text = Localization::GetLanguageShowName(languageList[static_cast<size_t>(curLanguageIndex)]);
  }
}

}  // namespace rovane
