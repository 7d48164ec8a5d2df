#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace rovane {

class GameObject;
class Image;

// A drop shadow for a UI image: a tinted copy drawn behind everything under the same parent, kept
// at an offset from the image as it moves and scales.
class UGuiImageShadow : public Component {
 public:
  static constexpr float kDefaultOffset = 3.0f;
  static constexpr float kDefaultShadowAlpha = 0.3f;

  Vector3 offset{kDefaultOffset, kDefaultOffset, 0.0f};
  Color shadowColor{0.0f, 0.0f, 0.0f, kDefaultShadowAlpha};
  Image* curImage = nullptr;
  Image* shadowImage = nullptr;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Follow();
};

}  // namespace rovane
