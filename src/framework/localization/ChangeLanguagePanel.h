#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/localization/SystemLanguage.h"

namespace rovane {

class Button;
class Text;

// One button that cycles through a list of languages; with `changeNow` each press also switches to
// the language it lands on.
class ChangeLanguagePanel : public Component {
 public:
  void Start() override;

  Button* languageBtn = nullptr;
  Text* languageNameText = nullptr;
  std::vector<SystemLanguage> languageList;
  int curLanguageIndex = 0;
  bool changeNow = false;
  // Fired after each change of language.
  Event<> languageChangeEvent;

 private:
  void OnClick();
  void ShowName();
};

}  // namespace rovane
