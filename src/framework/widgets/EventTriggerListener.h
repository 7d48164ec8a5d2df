#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace rovane {

class GameObject;

// Relays the pointer and selection events of its object to plain callbacks; unset ones are skipped.
class EventTriggerListener : public Component, public PointerHandler {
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

  void OnPointerClick(const PointerEventData& eventData) override;
  void OnPointerDown(const PointerEventData& eventData) override;
  // Touch screens have no hover: nothing in the engine sends this; a caller may.
  void OnPointerEnter(const PointerEventData& eventData);
  void OnPointerExit(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnSelect();
  void OnUpdateSelected();

 private:
  void Relay(const VoidDelegate& callback);
};

}  // namespace rovane
