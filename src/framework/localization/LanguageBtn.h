#pragma once

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "framework/event/Event.h"
#include "framework/localization/SystemLanguage.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Image;
class Text;

// One button per language: a press chooses its language, and every language button then refreshes
// its selection mark through the "language_change" event.
class LanguageBtn : public Component, public BoundWidgets {
 public:
  static constexpr const char* kLanguageChangeEvent = "language_change";

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  Widget<Button> languageBtn{this, "languageBtn{}"};
  Widget<Text> languageText{this, "languageText{}"};
  Widget<Image> selectImage{this, "languageMark{}"};
  // True: the mark covers every button but the chosen one; false: it ticks only the chosen one.
  bool selectHide = true;
  SystemLanguage curSystemLanguage = SystemLanguage::Chinese;
  // Shown in place of the language's display name when set: some languages have none of their own
  // ("......"), which tells a player nothing on a button.
  std::string showName;

 private:
  void OnClick();
  void OnLanguageChange(const std::any& sender, DuloEvent::Event& e);
  void RefreshSelection();
};

}  // namespace rovane
