/*
 * Hands the drawable size to the canvases found on the walked objects, and to the main camera if
 * there is one.
 */
#include "engine/ui/ScreenSize.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIHierarchy.h"

namespace rovane {

void ScreenSize::Apply(const Runtime& runtime, int width, int height) {
  UIHierarchy::ForEachObject(runtime, [&](GameObject& object) {
    for (const auto& component : object.components()) {
      if (auto* canvas = dynamic_cast<Canvas*>(component.get())) canvas->SetScreenSize(width, height);
    }
    return true;
  });
  if (Camera* camera = Camera::Main()) {
    // The camera takes the size as given, without the one-pixel minimum that SetScreenSize
    // applies.
    camera->pixelWidth = width;
    camera->pixelHeight = height;
  }
}

}  // namespace rovane
