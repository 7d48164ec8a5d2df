#pragma once

#include "engine/physics/Rect2D.h"

namespace rovane {

class Camera;
class SpriteRenderer;
class TextMesh;

// Where world renderers land in the window, through a camera (window pixels, origin top-left).
class WorldItemPlacement {
 public:
  // Like sprites, world text counts 100 pixels per world unit: a font size of 100 stands one
  // world unit tall before the object's scale.
  static constexpr float kTextPixelsPerUnit = 100.0f;

  // The renderer's size times the object's world scale, centred on the object's position.
  static Rect2D SpriteRect(const SpriteRenderer& renderer, const Camera& camera);
  // A zero-width line of the font's height, centred on the object's position.
  static Rect2D TextRect(const TextMesh& text, const Camera& camera);
};

}  // namespace rovane
