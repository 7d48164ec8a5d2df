#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace rovane {

void Image::SetNativeSize() {
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (sprite == nullptr || rect == nullptr) return;
  // Stretched anchors would add the parent's span to the size: the sprite's size is the whole size.
  rect->anchorMax = rect->anchorMin;
  rect->sizeDelta = {static_cast<float>(sprite->width), static_cast<float>(sprite->height), 0.0f};
}

}  // namespace rovane
