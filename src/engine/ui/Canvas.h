#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rect2D.h"

namespace rovane {

// The root of a UI tree: a reference resolution scaled to fit the window, keeping its aspect ratio
// (the canvas is letter-boxed: widened or heightened to the window's aspect, never cropped), and
// the window size it is drawn into. UI objects below it need a RectTransform. A canvas below
// another one is drawn and hit-tested on its own, by its own sortingOrder.
class Canvas : public Component {
 public:
  Vector3 referenceResolution{1080.0f, 1920.0f, 0.0f};
  int screenWidth = 720;
  int screenHeight = 1280;
  // Drawn above the world; a higher order draws above a lower one.
  int sortingOrder = 0;

  // Window pixels per canvas unit.
  float scaleFactor() const;
  // The canvas's size in canvas units once fitted to the window (at least the reference size).
  Vector3 size() const;
  // A minimised window may report zero: the size is kept at one pixel at least.
  void SetScreenSize(int width, int height);

  // (0, 0) to size(), in canvas units.
  Rect2D area() const;
  // A rectangle in canvas units (y up) to window pixels (origin top-left, y down).
  Rect2D ToScreen(const Rect2D& canvasRect) const;
};

}  // namespace rovane
