#pragma once

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "framework/event/Event.h"

namespace rovane {

class Text;

// A caption that is one language key: set when it becomes enabled and again on every
// "language_change", so a caption built once follows the player's language.
class LocalizedText : public Component {
 public:
  // Puts a LocalizedText for `key` on `text`'s object and shows the key's text at once.
  static LocalizedText& Attach(Text& text, std::string key);

  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  Text* text = nullptr;
  std::string key;

 private:
  void OnLanguageChange(const std::any& sender, DuloEvent::Event& e);
};

}  // namespace rovane
