#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"

namespace rovane {

// Lets the pointer drag its object, hit-tested on the object's collider. While dragged the object
// keeps the offset at which it was grabbed under the pointer.
class DragDrop : public Component {
 public:
  DragDrop();

  Event<> onDragStarted;
  Event<> onDragUpdated;
  Event<> onDragEnded;

  bool dragging() const { return dragging_; }

  // Final: taking part in hit-tests must not be skipped by a subclass.
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PointerInput;

  void BeginDrag(const Vector3& world);
  void DragTo(const Vector3& world);
  void EndDrag();

  std::uint64_t serial_;  // creation order, which breaks hit-test ties
  Vector3 grabOffset_;
  bool dragging_ = false;
};

}  // namespace rovane
