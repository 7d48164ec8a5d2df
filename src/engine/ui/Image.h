#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace rovane {

// A sprite stretched over its rectangle, tinted; a filled image shows only the left `fillAmount`
// of itself (progress bars, countdowns).
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  float fillAmount = 1.0f;
  bool preserveAspect = false;

  // Sizes the rectangle to the sprite's pixel size, in canvas units.
  void SetNativeSize();
};

}  // namespace rovane
