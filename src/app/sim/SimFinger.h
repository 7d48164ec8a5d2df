#pragma once

#include "engine/input/InputRouter.h"

namespace rovane {

class Button;
class EquipmentItem;
class Runtime;
class SlotItem;

// The simulated player's one finger. It presses and drags through the game's own input path, the
// one the window's events take: the UI's hit test first (the top-most widget under the finger takes
// the press), the board's drag and drop only where no widget is. So a covered button or piece is
// not reached, as it would not be for a person.
class SimFinger {
 public:
  explicit SimFinger(Runtime& runtime) : runtime_(runtime), router_(runtime) {}

  // Whether a press at the centre of `button` would reach it: it takes presses and the top-most
  // widget there is the button or one of its children.
  bool Reaches(const Button& button) const;
  // Presses and lets go at the centre of `button`; whatever is on top there takes the press. True
  // when that was the button.
  bool Press(const Button& button);
  // Presses `piece`, carries it onto `slot` and lets go (one frame of no time lets the board's
  // triggers see where it is). False when a widget took the press, so no drag began.
  bool Drag(const EquipmentItem& piece, const SlotItem& slot);

 private:
  Runtime& runtime_;
  InputRouter router_;
};

}  // namespace rovane
