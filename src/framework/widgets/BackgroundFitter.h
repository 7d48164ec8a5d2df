#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace rovane {

class Image;
class RectTransform;
struct Sprite;

// Sizes a background picture to cover the root UI canvas: it fills the canvas's height when it is
// wider than a landscape canvas, else its width (hanging from the top edge on a landscape canvas).
class BackgroundFitter : public Component {
 public:
  static constexpr const char* kRootCanvasName = "UIRootCanvas";

  RectTransform* m_uiCanvasRect = nullptr;
  RectTransform* m_painting = nullptr;
  Image* m_image = nullptr;

  void Awake() override;
  void Start() override;
  // Shows `sprite` when given, then fits; a zero size anywhere is refused (logged).
  void SetImageSize(std::shared_ptr<const Sprite> sprite);
};

}  // namespace rovane
