#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace rovane {

class Button;
class Component;
class GameObject;
class Graphic;
class InputField;
class Runtime;
class Slider;
class PointerHandler;
struct PointerEventData;

// Routes the pointer to the UI before the world: a press over a raycast target of an active canvas
// goes to the topmost one (the last drawn) and its nearest Button, Slider or InputField above it in
// the hierarchy; a press over no UI target falls through to the world's drag and drop. Keyboard text
// goes to the focused input field. Owned by the runtime (Runtime::ui()).
class UIEventSystem {
 public:
  explicit UIEventSystem(Runtime& runtime) : runtime_(runtime) {}
  UIEventSystem(const UIEventSystem&) = delete;
  UIEventSystem& operator=(const UIEventSystem&) = delete;

  // Screen pixels, origin top-left. Down returns true when the UI took the press (any raycast
  // target, even one without a handler, keeps it from the world). A press elsewhere than the
  // focused input field ends its edit.
  bool Down(float screenX, float screenY);
  void Move(float screenX, float screenY);
  void Up(float screenX, float screenY);
  void TextInput(const std::string& utf8);
  void Backspace();
  // Return: ends the focused field's edit and submits its text.
  void Submit();
  // Ends the focused field's edit, submitting its text or not (a press elsewhere, or the
  // browser page's own field losing the focus, does not).
  void EndEdit(bool submitted);

  // The topmost raycast target under a point, or nullptr.
  Graphic* HitTest(float screenX, float screenY) const;
  // What a press at the point reaches: the Button, Slider or InputField that would handle it, else
  // the raycast target that swallows it (a panel's backdrop); nullptr where the press falls through
  // to the world. Tests and bots ask it before they press, as a player sees what is on top.
  GameObject* WidgetAt(float screenX, float screenY) const;
  InputField* focused() const { return focused_; }

 private:
  friend class Button;
  friend class Graphic;
  friend class InputField;
  friend class Slider;

  // A handler or a tinted graphic that was disabled or destroyed: no pointer to it is kept.
  void Forget(const Component& component);
  void Press(GameObject& handler, float screenX);
  void Tint(Button& button);
  void RestoreTint();
  void CancelPress();
  // The pointer handlers of the nearest object at or above the pressed graphic that has any.
  std::vector<PointerHandler*> PointerHandlers() const;
  template <typename Send>
  void SendToHandlers(float screenX, float screenY, Send send);

  Runtime& runtime_;
  bool pressing_ = false;
  Button* pressedButton_ = nullptr;
  Graphic* tinted_ = nullptr;
  Color untinted_;
  Slider* dragged_ = nullptr;
  InputField* focused_ = nullptr;
  // The graphic a press landed on, while held, and whether the pointer is still over it.
  Graphic* pointerHit_ = nullptr;
  bool pointerInside_ = false;
};

}  // namespace rovane
