/*
 * Fits the reference resolution into the window with one scale for both axes, from which the
 * canvas size and window rectangles follow.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace rovane {

namespace {
constexpr int kMinScreenSide = 1;
}  // namespace

float Canvas::scaleFactor() const {
  // The smaller ratio wins: a 1080x1280 window against 1080x1920 gives 2/3, so the canvas is 1620
  // units wide.
  return std::min(static_cast<float>(screenWidth) / referenceResolution.x,
                  static_cast<float>(screenHeight) / referenceResolution.y);
}

Vector3 Canvas::size() const {
  const float scale = scaleFactor();
  return {static_cast<float>(screenWidth) / scale, static_cast<float>(screenHeight) / scale, 0.0f};
}

void Canvas::SetScreenSize(int width, int height) {
  // A zero side would make the scale zero, and size() divides by it.
  screenWidth = std::max(width, kMinScreenSide);
  screenHeight = std::max(height, kMinScreenSide);
}

Rect2D Canvas::area() const {
  const Vector3 extent = size();
  return {0.0f, 0.0f, extent.x, extent.y};
}

Rect2D Canvas::ToScreen(const Rect2D& canvasRect) const {
  const float scale = scaleFactor();
  const float height = static_cast<float>(screenHeight);
  // Flipping y swaps the edges: the canvas yMax becomes the window's yMin.
  return {canvasRect.xMin * scale, height - canvasRect.yMax * scale, canvasRect.xMax * scale,
          height - canvasRect.yMin * scale};
}

}  // namespace rovane
