#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace rovane {

class Graphic;

// A press on its object's rectangle: a click is a pointer press and release both over the button
// while it takes presses; the press darkens the target graphic while held.
class Button : public Component {
 public:
  // The tint of a held button's target graphic, multiplying its colour (alpha kept).
  static constexpr float kPressedShade = 0.78f;

  Event<> onClick;
  // Switched by the button's owner (a claim already taken).
  bool interactable = true;
  // Set for a while by a closing panel, apart from `interactable`, so that lifting the lock never
  // undoes what the owner switched meanwhile.
  bool locked = false;
  Graphic* targetGraphic = nullptr;

  bool TakesPresses() const { return interactable && !locked; }

  // What a completed press does; tests and tools may call it directly.
  void Click();

  // Final: a held button that goes away must be forgotten by the event system.
  void OnDisable() final;
};

}  // namespace rovane
