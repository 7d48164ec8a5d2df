#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace rovane {

class Text;

// A one-line text entry: a press focuses it, typed text (UTF-8) goes in up to `characterLimit`
// characters (code points; 0: no limit), Backspace removes the last character, Return or a press
// elsewhere ends the edit, and Return also submits the text. `textComponent` shows the text, `placeholder` (on an
// object of its own) shows while it is empty.
class InputField : public Component {
 public:
  Text* textComponent = nullptr;
  Text* placeholder = nullptr;
  int characterLimit = 0;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  // After onEndEdit, when Return (a phone keyboard's Enter) ended the edit.
  Event<const std::string&> onSubmit;

  const std::string& text() const { return text_; }
  // Cut to the limit; fires onValueChanged when the text changes.
  void SetText(const std::string& text);
  bool isFocused() const { return focused_; }

  // Final: a focused field that goes away must be forgotten by the event system.
  void OnDisable() final;

 private:
  friend class UIEventSystem;
  void Focus();
  void Type(const std::string& utf8);
  void Backspace();
  void EndEdit(bool submitted);
  void Show();

  std::string text_;
  bool focused_ = false;
};

}  // namespace rovane
