#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace rovane {

namespace {
constexpr float kHalf = 0.5f;
}  // namespace

Rect2D BoxCollider2D::WorldRect() const {
  const Vector3 scale = gameObject().lossyScale();
  const Vector3 centre = gameObject().position() + Vector3::Scale(offset, scale);
  // A mirrored object (negative scale) still covers a positive area.
  const float halfWidth = std::abs(size.x * scale.x) * kHalf;
  const float halfHeight = std::abs(size.y * scale.y) * kHalf;
  return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

}  // namespace rovane
