/*
 * Registers a draggable object with the runtime's pointer while enabled and turns the pointer's
 * calls into positions and events. State changes come before each event, so handlers see the new
 * state.
 */
#include "engine/input/DragDrop.h"

#include "engine/core/Runtime.h"
#include "engine/input/Pointer.h"

namespace rovane {

namespace {
std::uint64_t NextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

DragDrop::DragDrop() : serial_(NextSerial()) {}

void DragDrop::OnEnable() { runtime().pointer().Add(*this); }

void DragDrop::OnDisable() {
  dragging_ = false;
  runtime().pointer().Remove(*this);
}

void DragDrop::BeginDrag(const Vector3& world) {
  // An object at x 5 grabbed at x 4 keeps the offset 1, so a pointer at 10 puts it at 11.
  grabOffset_ = gameObject().position() - world;
  dragging_ = true;
  onDragStarted.Invoke();
}

void DragDrop::DragTo(const Vector3& world) {
  gameObject().SetPosition(world + grabOffset_);
  onDragUpdated.Invoke();
}

void DragDrop::EndDrag() {
  dragging_ = false;
  onDragEnded.Invoke();
}

}  // namespace rovane
