#pragma once

#include <any>

#include "engine/core/Component.h"
#include "framework/event/Event.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Text;

// The settings panel's conveniences: export, import and statistics buttons, and the switches of the
// notation of amounts and of the calm animations, each calling one operation of PlayerOptions.
// A switch's caption shows the choice it holds; the captions follow the language.
class SettingOptions : public Component, public BoundWidgets {
 public:
  // A sample amount that reads differently in each notation.
  static constexpr double kNotationSample = 12345600.0;

  void OnEnable() override;
  void OnDisable() override;
  // Subscribes the buttons; called once, after the scene has set them.
  void Wire();
  void UpdateText();

  Widget<Button> exportBtn{this, "exportBtn"};
  Widget<Text> exportText{this, "exportText"};
  Widget<Button> importBtn{this, "importBtn"};
  Widget<Text> importText{this, "importText"};
  Widget<Button> statisticsBtn{this, "statisticsBtn"};
  Widget<Text> statisticsText{this, "statisticsText"};
  Widget<Button> notationBtn{this, "notationBtn"};
  Widget<Text> notationText{this, "notationText"};
  Widget<Button> calmBtn{this, "calmBtn"};
  Widget<Text> calmText{this, "calmText"};

 private:
  void OnLanguageChange(const std::any& sender, DuloEvent::Event& e);
  void NextNotation();
  void NextCalmAnimations();
};

}  // namespace rovane
