#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace rovane {

// An orthographic camera centred on its object's world x, y. Screen points are in pixels of the
// screen it renders to, origin at the top-left and y growing downwards, as SDL reports them.
class Camera : public Component {
 public:
  static constexpr float kDefaultOrthographicSize = 5.0f;
  static constexpr int kDefaultPixelWidth = 720;
  static constexpr int kDefaultPixelHeight = 1280;

  float orthographicSize = kDefaultOrthographicSize;  // half the view height, in world units
  int pixelWidth = kDefaultPixelWidth;
  int pixelHeight = kDefaultPixelHeight;
  // Only a camera marked main is returned by Main().
  bool isMain = false;

  // The first active camera marked main in the current runtime, or nullptr.
  static Camera* Main();

  // Results lie on the z = 0 plane; the input's z is ignored.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;

 private:
  float WorldUnitsPerPixel() const;
};

}  // namespace rovane
