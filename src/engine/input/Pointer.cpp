/*
 * Finds which draggable object a press lands on and carries that one drag through its moves to its
 * end. Targets add and remove themselves as they are enabled and disabled, and the raw pointers
 * held here rely on that pairing. Screen points become world points through the main camera;
 * without one, a move is ignored but a release still ends the drag.
 */
#include "engine/input/Pointer.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/DragDrop.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace rovane {

namespace {
int SortingOrder(const DragDrop& target) {
  const auto* renderer = target.gameObject().GetComponent<SpriteRenderer>();
  return renderer == nullptr ? 0 : renderer->sortingOrder;
}
}  // namespace

std::optional<Vector3> PointerInput::ToWorld(float screenX, float screenY) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return std::nullopt;
  return camera->ScreenToWorldPoint({screenX, screenY, 0.0f});
}

void PointerInput::Down(float screenX, float screenY) {
  // A press without the release of the previous one: that drag ends where it was.
  EndDrag();
  const auto world = ToWorld(screenX, screenY);
  if (!world) return;
  DragDrop* hit = HitTest(*world);
  if (hit == nullptr) return;
  // Set before BeginDrag, whose handlers may disable the object: Remove then clears dragged_ and
  // the drag is over.
  dragged_ = hit;
  lastPoint_ = *world;
  hit->BeginDrag(*world);
}

void PointerInput::Move(float screenX, float screenY) {
  if (dragged_ == nullptr) return;
  if (const auto world = ToWorld(screenX, screenY)) DragTo(*world);
}

void PointerInput::Up(float screenX, float screenY) {
  if (dragged_ == nullptr) return;
  const auto world = ToWorld(screenX, screenY);
  if (world && *world != lastPoint_) DragTo(*world);
  // A handler of that move may have disabled or destroyed what was dragged: the drag then ended
  // without an event.
  EndDrag();
}

void PointerInput::DragTo(const Vector3& world) {
  lastPoint_ = world;
  dragged_->DragTo(world);
}

void PointerInput::EndDrag() {
  DragDrop* target = dragged_;
  if (target == nullptr) return;
  // Forgotten first, so that a handler of the end event that presses again or disables the object
  // finds no drag to end.
  dragged_ = nullptr;
  target->EndDrag();
}

DragDrop* PointerInput::HitTest(const Vector3& world) const {
  DragDrop* best = nullptr;
  for (DragDrop* target : targets_) {
    const auto* collider = target->gameObject().GetComponent<Collider2D>();
    if (collider == nullptr || !collider->WorldRect().Contains(world.x, world.y)) continue;
    // Pairs compare the sorting order first, then the serial: (3, 9) beats (3, 7), and (4, 1)
    // beats both.
    if (best == nullptr ||
        std::pair(SortingOrder(*target), target->serial_) > std::pair(SortingOrder(*best), best->serial_)) {
      best = target;
    }
  }
  return best;
}

void PointerInput::Add(DragDrop& target) { targets_.push_back(&target); }

void PointerInput::Remove(DragDrop& target) {
  std::erase(targets_, &target);
  if (dragged_ == &target) dragged_ = nullptr;
}

}  // namespace rovane
