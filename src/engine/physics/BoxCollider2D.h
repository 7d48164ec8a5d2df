#pragma once

#include "engine/core/Vector3.h"
#include "engine/physics/Collider2D.h"

namespace rovane {

// A rectangle of `size` centred at the object's position plus `offset`, both in local units and
// scaled by the object's world scale. The trigger step reads them at its first step after the
// collider is enabled and whenever its object or an ancestor moves; a change alone goes unnoticed.
class BoxCollider2D : public Collider2D {
 public:
  Vector3 size{1.0f, 1.0f, 0.0f};
  Vector3 offset;

  Rect2D WorldRect() const override;
};

}  // namespace rovane
