#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Rect2D.h"

namespace rovane {

// Base of the 2D trigger shapes. While enabled it takes part in the runtime's trigger step;
// a pair reports when at least one of its two colliders is a trigger.
class Collider2D : public Component {
 public:
  bool isTrigger = true;

  // The shape's bounds now, from the object's world position and scale.
  virtual Rect2D WorldRect() const = 0;

  // Final: registering with the trigger step must not be skipped by a subclass.
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class Physics2D;

  Rect2D rect_;  // as of the last step that looked at it
  std::vector<Collider2D*> touching_;
  bool registered_ = false;
  bool queued_ = false;
  std::uint64_t evaluated_ = 0;  // the step that last compared it with every other collider
};

}  // namespace rovane
