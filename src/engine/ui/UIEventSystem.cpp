#include "engine/ui/UIEventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyIndex.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIHierarchy.h"

namespace rovane {

namespace {

// Objects that only carry a PointerHandler do not count here; PointerHandlers() finds those by its
// own walk.
bool HasHandler(const GameObject& object) {
  return object.GetComponent<Button>() != nullptr || object.GetComponent<Slider>() != nullptr ||
         object.GetComponent<InputField>() != nullptr;
}

// The nearest object at or above the hit one that handles presses.
GameObject* HandlerOf(GameObject& hit) {
  // A press on a label inside a button ends up at the button, since the walk starts at the label
  // and climbs.
  for (GameObject* o = &hit; o != nullptr; o = o->parent()) {
    if (HasHandler(*o)) return o;
  }
  return nullptr;
}

// An object counts as within itself.
bool IsWithin(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

// The last raycast target drawn under the point, in one canvas.
Graphic* TopmostIn(const HierarchyIndex::Tree& tree, const Canvas& canvas, float screenX, float screenY) {
  Graphic* top = nullptr;
  HierarchyIndex::ForEachDrawn(tree, canvas, [&](const HierarchyIndex::Node& node) {
    if (node.rect == nullptr) return;
    Graphic* last = nullptr;
    for (std::size_t i = node.firstGraphic; i < node.firstGraphic + node.graphicCount; ++i) {
      Graphic* graphic = tree.graphics[i].graphic;
      if (!graphic->isDestroyed() && graphic->raycastTarget) last = graphic;
    }
    if (last != nullptr && node.rect->ScreenRect().Contains(screenX, screenY)) top = last;
  });
  return top;
}

}  // namespace

bool UIEventSystem::Down(float screenX, float screenY) {
  CancelPress();
  Graphic* hit = HitTest(screenX, screenY);
  GameObject* handler = hit == nullptr ? nullptr : HandlerOf(hit->gameObject());
  const InputField* field = handler == nullptr ? nullptr : handler->GetComponent<InputField>();
  if (focused_ != nullptr && focused_ != field) EndEdit(false);
  if (hit == nullptr) return false;
  pressing_ = true;
  if (handler != nullptr) Press(*handler, screenX);
  pointerHit_ = hit;
  pointerInside_ = true;
  SendToHandlers(screenX, screenY, [](PointerHandler& h, const PointerEventData& e) { h.OnPointerDown(e); });
  return true;
}

void UIEventSystem::Move(float screenX, float screenY) {
  // The slider follows the pointer for the whole press, also when the pointer is outside it.
  if (dragged_ != nullptr) dragged_->SetFromScreenX(screenX);
  if (pointerHit_ == nullptr || !pointerInside_) return;
  const Graphic* over = HitTest(screenX, screenY);
  // Children of the pressed graphic's object still count as inside. Once the exit is sent, coming
  // back does not set the flag again, so each press sends at most one exit.
  if (over != nullptr && IsWithin(over->gameObject(), pointerHit_->gameObject())) return;
  pointerInside_ = false;
  SendToHandlers(screenX, screenY, [](PointerHandler& h, const PointerEventData& e) { h.OnPointerExit(e); });
}

void UIEventSystem::Up(float screenX, float screenY) {
  if (!pressing_) return;
  // Brings the slider and the inside flag up to the release point, so a release outside sends the
  // exit before the up event.
  Move(screenX, screenY);
  if (pointerHit_ != nullptr) {
    const bool inside = pointerInside_;
    SendToHandlers(screenX, screenY, [inside](PointerHandler& h, const PointerEventData& e) {
      h.OnPointerUp(e);
      if (inside) h.OnPointerClick(e);
    });
    pointerHit_ = nullptr;
  }
  // Read only after the handlers ran, because they may have made Forget clear it, and before
  // CancelPress, which clears it as well. The tint is thus gone by the time Click runs.
  Button* button = pressedButton_;
  CancelPress();
  if (button == nullptr) return;
  const Graphic* hit = HitTest(screenX, screenY);
  // Only the release point matters here: a pointer that left the button and came back still clicks
  // it, while OnPointerClick is no longer sent.
  if (hit != nullptr && IsWithin(hit->gameObject(), button->gameObject())) button->Click();
}

void UIEventSystem::TextInput(const std::string& utf8) {
  if (focused_ != nullptr) focused_->Type(utf8);
}

void UIEventSystem::Backspace() {
  if (focused_ != nullptr) focused_->Backspace();
}

void UIEventSystem::Submit() { EndEdit(true); }

Graphic* UIEventSystem::HitTest(float screenX, float screenY) const {
  const std::shared_ptr<const HierarchyIndex::Tree> tree = runtime_.hierarchy().Current();
  const std::vector<Canvas*> canvases = UIHierarchy::ActiveCanvases(runtime_);
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (Graphic* top = TopmostIn(*tree, **canvas, screenX, screenY)) return top;
  }
  return nullptr;
}

GameObject* UIEventSystem::WidgetAt(float screenX, float screenY) const {
  Graphic* hit = HitTest(screenX, screenY);
  if (hit == nullptr) return nullptr;
  GameObject* handler = HandlerOf(hit->gameObject());
  return handler != nullptr ? handler : &hit->gameObject();
}

void UIEventSystem::Forget(const Component& component) {
  // Either the button or its tinted graphic going away puts the colour back, while the graphic's
  // pointer can still be used.
  if (&component == pressedButton_ || &component == tinted_) RestoreTint();
  if (&component == pressedButton_) pressedButton_ = nullptr;
  if (&component == dragged_) dragged_ = nullptr;
  if (&component == focused_) focused_ = nullptr;
  if (&component == pointerHit_) pointerHit_ = nullptr;
}

std::vector<PointerHandler*> UIEventSystem::PointerHandlers() const {
  std::vector<PointerHandler*> handlers;
  // Needs a pressed graphic. The climb stops at the first object that yields a handler, and all
  // live handlers on that object are returned.
  for (GameObject* o = &pointerHit_->gameObject(); o != nullptr && handlers.empty(); o = o->parent()) {
    for (const auto& component : o->components()) {
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (handler != nullptr && !component->isDestroyed()) handlers.push_back(handler);
    }
  }
  return handlers;
}

template <typename Send>
void UIEventSystem::SendToHandlers(float screenX, float screenY, Send send) {
  const PointerEventData data{Vector3{screenX, screenY, 0.0f}};
  for (PointerHandler* handler : PointerHandlers()) send(*handler, data);
}

void UIEventSystem::Press(GameObject& handler, float screenX) {
  if (auto* button = handler.GetComponent<Button>()) {
    pressedButton_ = button;
    if (button->TakesPresses()) Tint(*button);
  }
  if (auto* slider = handler.GetComponent<Slider>()) {
    dragged_ = slider;
    // The slider takes the pressed position at once, before any move.
    slider->SetFromScreenX(screenX);
  }
  if (auto* field = handler.GetComponent<InputField>(); field != nullptr && field != focused_) {
    // Set before Focus() so that code running inside it already sees this field as focused.
    focused_ = field;
    field->Focus();
  }
}

void UIEventSystem::Tint(Button& button) {
  Graphic* target = button.targetGraphic;
  if (target == nullptr) return;
  tinted_ = target;
  // The original colour is kept rather than computed back later, and alpha is left out of the
  // shading.
  untinted_ = target->color;
  const float shade = Button::kPressedShade;
  target->color = {untinted_.r * shade, untinted_.g * shade, untinted_.b * shade, untinted_.a};
}

void UIEventSystem::RestoreTint() {
  if (tinted_ == nullptr) return;
  tinted_->color = untinted_;
  tinted_ = nullptr;
}

void UIEventSystem::CancelPress() {
  RestoreTint();
  pressing_ = false;
  pressedButton_ = nullptr;
  dragged_ = nullptr;
}

void UIEventSystem::EndEdit(bool submitted) {
  InputField* field = focused_;
  focused_ = nullptr;
  if (field != nullptr) field->EndEdit(submitted);
}

}  // namespace rovane
