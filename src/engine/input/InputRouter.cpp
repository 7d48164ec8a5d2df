/*
 * Sends a whole press, from down to up, to one receiver, remembered in taker_. Moves and releases
 * with no press under way are dropped.
 */
#include "engine/input/InputRouter.h"

#include "engine/core/Runtime.h"

namespace rovane {

void InputRouter::Down(float screenX, float screenY) {
  if (taker_ != Taker::None) Up(lastX_, lastY_);
  lastX_ = screenX;
  lastY_ = screenY;
  if (runtime_.ui().Down(screenX, screenY)) {
    taker_ = Taker::Ui;
    return;
  }
  taker_ = Taker::World;
  runtime_.pointer().Down(screenX, screenY);
}

void InputRouter::Move(float screenX, float screenY) {
  if (taker_ == Taker::None) return;
  lastX_ = screenX;
  lastY_ = screenY;
  if (taker_ == Taker::Ui) {
    runtime_.ui().Move(screenX, screenY);
  } else {
    runtime_.pointer().Move(screenX, screenY);
  }
}

void InputRouter::Up(float screenX, float screenY) {
  // Cleared before the call, so a handler that starts a new press does not release this one a
  // second time.
  const Taker taker = taker_;
  taker_ = Taker::None;
  if (taker == Taker::Ui) runtime_.ui().Up(screenX, screenY);
  if (taker == Taker::World) runtime_.pointer().Up(screenX, screenY);
}

}  // namespace rovane
