#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"

namespace rovane {

// Draws a sprite as a world-space quad of `size`, scaled by the object's world scale and tinted
// by `color`; a higher sortingOrder draws on top (and is picked first by the pointer).
class SpriteRenderer : public Component {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color;
  int sortingOrder = 0;
  Vector3 size{1.0f, 1.0f, 0.0f};
};

}  // namespace rovane
