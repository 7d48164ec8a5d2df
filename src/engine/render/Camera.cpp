#include "engine/render/Camera.h"

#include "engine/core/HierarchyIndex.h"
#include "engine/core/Runtime.h"

namespace rovane {

namespace {
constexpr float kHalf = 0.5f;
}  // namespace

Camera* Camera::Main() {
  // The cameras are few and found once per change of the tree, not by a search of every object.
  const std::shared_ptr<const HierarchyIndex::Tree> tree = Runtime::Current()->hierarchy().Current();
  for (Camera* camera : tree->cameras) {
    const GameObject& object = camera->gameObject();
    if (camera->isMain && !camera->isDestroyed() && !object.isDestroyed() && object.activeInHierarchy()) return camera;
  }
  return nullptr;
}

// With the defaults a pixel is 5 / (1280 * 0.5) = 0.0078125 units; pixelHeight must not be zero.
float Camera::WorldUnitsPerPixel() const { return orthographicSize / (static_cast<float>(pixelHeight) * kHalf); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Vector3 centre = gameObject().position();
  const float unit = WorldUnitsPerPixel();
  return {centre.x + (screen.x - static_cast<float>(pixelWidth) * kHalf) * unit,
          centre.y + (static_cast<float>(pixelHeight) * kHalf - screen.y) * unit, 0.0f};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 centre = gameObject().position();
  const float unit = WorldUnitsPerPixel();
  return {static_cast<float>(pixelWidth) * kHalf + (world.x - centre.x) / unit,
          static_cast<float>(pixelHeight) * kHalf - (world.y - centre.y) / unit, 0.0f};
}

}  // namespace rovane
