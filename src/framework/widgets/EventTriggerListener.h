#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace rovane {

class GameObject;

// What a pointer event carries: where it happened, in screen pixels.
struct PointerEventData {
  Vector3 position;
};

// Relays the pointer and selection events of its object to plain callbacks; unset ones are skipped.
class EventTriggerListener : public Component {
 public:
  using VoidDelegate = std::function<void(GameObject&)>;
  using VoidDelegateEvent = std::function<void(const PointerEventData&)>;

  VoidDelegate onClick;
  VoidDelegate onDown;
  VoidDelegate onEnter;
  VoidDelegate onExit;
  VoidDelegate onUp;
  VoidDelegate onSelect;
  VoidDelegate onUpdateSelect;
  VoidDelegateEvent onDownEvent;
  VoidDelegateEvent onUpEvent;

  // The listener of `go`, added first when it has none; nullptr for no object.
  static EventTriggerListener* Get(GameObject* go);

  void OnPointerClick(const PointerEventData& eventData);
  void OnPointerDown(const PointerEventData& eventData);
  void OnPointerEnter(const PointerEventData& eventData);
  void OnPointerExit(const PointerEventData& eventData);
  void OnPointerUp(const PointerEventData& eventData);
  void OnSelect();
  void OnUpdateSelected();

 private:
  void Relay(const VoidDelegate& callback);
};

}  // namespace rovane
