#pragma once

#include <optional>
#include <vector>

#include "engine/core/Vector3.h"

namespace rovane {

class DragDrop;

// The game's one pointer (mouse or touch), fed by the platform back end or by tests, in screen
// pixels with the origin at the top-left; Camera::Main() turns them into world points. Without a
// main camera a press hits nothing. Owned by the runtime.
class PointerInput {
 public:
  // Starts dragging the enabled DragDrop whose collider is under the point: the highest
  // SpriteRenderer sortingOrder (0 without a renderer) wins, then the one created last.
  void Down(float screenX, float screenY);
  void Move(float screenX, float screenY);
  // A release at a new point is one last move; then the drag ends.
  void Up(float screenX, float screenY);

 private:
  friend class DragDrop;

  void Add(DragDrop& target);
  void Remove(DragDrop& target);
  DragDrop* HitTest(const Vector3& world) const;
  void DragTo(const Vector3& world);
  void EndDrag();
  static std::optional<Vector3> ToWorld(float screenX, float screenY);

  std::vector<DragDrop*> targets_;
  DragDrop* dragged_ = nullptr;
  Vector3 lastPoint_;
};

}  // namespace rovane
