#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace rovane {

// A UI element that draws: its tint, and whether it catches the pointer (raycast target). Drawn in
// hierarchy order, children over their parents and later siblings over earlier ones. A fully
// transparent graphic is not drawn but still catches the pointer (an invisible blocker).
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;

  // Final: a graphic tinted by a held button must get its colour back when it goes.
  void OnDisable() final;
};

}  // namespace rovane
