/*
 * Computes the window rectangles of sprites and world text. Both reduce to a world size around the
 * object's position, whose two opposite corners go through the camera.
 */
#include "engine/ui/WorldItemPlacement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace rovane {

namespace {

constexpr float kHalf = 0.5f;

Rect2D Around(const GameObject& object, float width, float height, const Camera& camera) {
  const Vector3 centre = object.position();
  // A mirrored object has a negative scale; the absolute value keeps left and right, top and
  // bottom in order.
  const float halfWidth = std::abs(width) * kHalf;
  const float halfHeight = std::abs(height) * kHalf;
  // World y points up, so the top edge adds the half height.
  const Vector3 topLeft = camera.WorldToScreenPoint({centre.x - halfWidth, centre.y + halfHeight, 0.0f});
  const Vector3 bottomRight = camera.WorldToScreenPoint({centre.x + halfWidth, centre.y - halfHeight, 0.0f});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

}  // namespace

Rect2D WorldItemPlacement::SpriteRect(const SpriteRenderer& renderer, const Camera& camera) {
  const GameObject& object = renderer.gameObject();
  const Vector3 scale = object.lossyScale();
  return Around(object, renderer.size.x * scale.x, renderer.size.y * scale.y, camera);
}

Rect2D WorldItemPlacement::TextRect(const TextMesh& text, const Camera& camera) {
  const GameObject& object = text.gameObject();
  // Font size 50 at scale 2 gives 50 / 100 * 2 = 1 world unit.
  const float height = static_cast<float>(text.fontSize) / kTextPixelsPerUnit * object.lossyScale().y;
  return Around(object, 0.0f, height, camera);
}

}  // namespace rovane
