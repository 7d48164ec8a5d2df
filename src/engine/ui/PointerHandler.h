#pragma once

#include "engine/core/Vector3.h"

namespace rovane {

// What a pointer event carries: where it happened, in window pixels (origin top-left).
struct PointerEventData {
  Vector3 position;
};

// A component that hears the pointer on its object's UI rectangle (or a child's): the press, the
// pointer leaving while pressed, the release, and a click when released still over it. The event
// system sends them to the nearest object at or above the pressed graphic that has such handlers.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData& /*eventData*/) {}
  virtual void OnPointerExit(const PointerEventData& /*eventData*/) {}
  virtual void OnPointerUp(const PointerEventData& /*eventData*/) {}
  virtual void OnPointerClick(const PointerEventData& /*eventData*/) {}
};

}  // namespace rovane
