#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rect2D.h"

namespace rovane {

class Canvas;

// The rectangle of a UI object, laid out inside its parent's rectangle in canvas units (y up):
// anchors are fractions of the parent rectangle, the pivot a fraction of this one; the anchored
// position places the pivot relative to the anchors' reference point, and the size delta is the
// size beyond the anchors' span (the whole size when both anchors are equal). The object's local
// position adds to the anchored position, so move tweens work on UI objects too. The object that
// holds the Canvas covers the whole canvas, whatever its own fields say.
class RectTransform : public Component {
 public:
  Vector3 anchorMin{0.5f, 0.5f, 0.0f};
  Vector3 anchorMax{0.5f, 0.5f, 0.0f};
  Vector3 anchoredPosition;
  Vector3 sizeDelta{100.0f, 100.0f, 0.0f};
  Vector3 pivot{0.5f, 0.5f, 0.0f};

  // This rectangle in canvas units, the canvas's own rectangle being (0, 0) to its size(); the
  // object's local scale (and its parents') shrinks or grows it around each one's pivot.
  Rect2D CanvasRect() const;
  // The same in window pixels, origin at the top-left (y down), as the pointer reports them;
  // empty when no canvas is above the object.
  Rect2D ScreenRect() const;
  // The laid-out size in canvas units, before any scale.
  Vector3 size() const;

  // The nearest canvas on this object or above it, or nullptr.
  Canvas* canvas() const;
  // The product of the local scales from this object up to its canvas: how much the rectangle
  // (and a text in it) is enlarged.
  Vector3 canvasScale() const;

  // Where an object lies: its rectangle laid out before any scale, and the map of such points to
  // canvas units that the scales of the object and its parents make (canvas = scale * point +
  // offset, per axis). A walk down a canvas's tree places each object once from its parent's.
  struct Placement {
    Rect2D layout;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    Vector3 offset;
  };
  // The placement of the object that holds a canvas: the whole canvas, unscaled.
  static Placement Whole(const Canvas& canvas);
  // This object's placement inside `parent`'s, that of the nearest parent with a RectTransform
  // or a Canvas (an object holding a Canvas itself is Whole instead).
  Placement PlaceIn(const Placement& parent) const;
  // A placement's rectangle in canvas units (what CanvasRect gives).
  static Rect2D InCanvas(const Placement& placed);
};

}  // namespace rovane
