#pragma once

#include <any>

#include "engine/core/Component.h"
#include "framework/event/Event.h"

namespace rovane {

class Button;
class Text;

// The settings panel's conveniences: export, import and statistics buttons, and the switches of the
// notation of amounts and of the calm animations, each calling one operation of RovPlayerOptions.
// A switch's caption shows the choice it holds; the captions follow the language.
class RovSettingOptions : public Component {
 public:
  // A sample amount that reads differently in each notation.
  static constexpr double kNotationSample = 12345600.0;

  void OnEnable() override;
  void OnDisable() override;
  // Subscribes the buttons; called once, after the scene has set them.
  void Wire();
  void UpdateText();

  Button* exportBtn = nullptr;
  Text* exportText = nullptr;
  Button* importBtn = nullptr;
  Text* importText = nullptr;
  Button* statisticsBtn = nullptr;
  Text* statisticsText = nullptr;
  Button* notationBtn = nullptr;
  Text* notationText = nullptr;
  Button* calmBtn = nullptr;
  Text* calmText = nullptr;

 private:
  void OnLanguageChange(const std::any& sender, DuloEvent::Event& e);
  void NextNotation();
  void NextCalmAnimations();
};

}  // namespace rovane
