/*
 * Passes the events of an object on to whichever callbacks have been assigned. Callers reach the
 * listener through Get, which reuses an existing component, so they all share one set of callback
 * fields; assigning a field again replaces the callback set before.
 */
#include "framework/widgets/EventTriggerListener.h"

#include "engine/core/GameObject.h"

namespace rovane {

EventTriggerListener* EventTriggerListener::Get(GameObject* go) {
  if (go == nullptr) return nullptr;
  if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
  return &go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::Relay(const VoidDelegate& callback) {
  if (callback) callback(gameObject());
}

void EventTriggerListener::OnPointerClick(const PointerEventData& /*eventData*/) { Relay(onClick); }

// The callback that takes the object runs before the one that takes the event data, as in
// OnPointerUp.
void EventTriggerListener::OnPointerDown(const PointerEventData& eventData) {
  Relay(onDown);
  if (onDownEvent) onDownEvent(eventData);
}

void EventTriggerListener::OnPointerEnter(const PointerEventData& /*eventData*/) { Relay(onEnter); }

void EventTriggerListener::OnPointerExit(const PointerEventData& /*eventData*/) { Relay(onExit); }

void EventTriggerListener::OnPointerUp(const PointerEventData& eventData) {
  Relay(onUp);
  if (onUpEvent) onUpEvent(eventData);
}

void EventTriggerListener::OnSelect() { Relay(onSelect); }

void EventTriggerListener::OnUpdateSelected() { Relay(onUpdateSelect); }

}  // namespace rovane
