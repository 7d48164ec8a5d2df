#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace rovane {

namespace {

using Placement = RectTransform::Placement;

Placement Place(const RectTransform& rect);

Placement Unscaled(const Rect2D& layout) {
  Placement placed;
  placed.layout = layout;
  return placed;
}

// The rectangle the object is laid out in: its nearest parent with a RectTransform or a Canvas;
// none leaves it an empty one at the origin.
Placement PlaceParent(const GameObject& object) {
  for (const GameObject* p = object.parent(); p != nullptr; p = p->parent()) {
    if (const auto* rect = p->GetComponent<RectTransform>()) return Place(*rect);
    if (const auto* canvas = p->GetComponent<Canvas>()) return RectTransform::Whole(*canvas);
  }
  return {};
}

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

Rect2D Layout(const RectTransform& rect, const Rect2D& parent) {
  const float parentWidth = parent.xMax - parent.xMin;
  const float parentHeight = parent.yMax - parent.yMin;
  const float left = parent.xMin + rect.anchorMin.x * parentWidth;
  const float right = parent.xMin + rect.anchorMax.x * parentWidth;
  const float bottom = parent.yMin + rect.anchorMin.y * parentHeight;
  const float top = parent.yMin + rect.anchorMax.y * parentHeight;
  const float width = right - left + rect.sizeDelta.x;
  const float height = top - bottom + rect.sizeDelta.y;
  const Vector3 local = rect.gameObject().transform().localPosition;
  const float pivotX = Lerp(left, right, rect.pivot.x) + rect.anchoredPosition.x + local.x;
  const float pivotY = Lerp(bottom, top, rect.pivot.y) + rect.anchoredPosition.y + local.y;
  const float xMin = pivotX - width * rect.pivot.x;
  const float yMin = pivotY - height * rect.pivot.y;
  return {xMin, yMin, xMin + width, yMin + height};
}

// Scaling about the pivot p maps x to p + s * (x - p); the parent's map then applies on top.
float ComposeOffset(float parentScale, float parentOffset, float scale, float pivot) {
  return parentScale * (pivot - scale * pivot) + parentOffset;
}

Placement Place(const RectTransform& rect) {
  const GameObject& object = rect.gameObject();
  if (const auto* canvas = object.GetComponent<Canvas>()) return RectTransform::Whole(*canvas);
  return rect.PlaceIn(PlaceParent(object));
}

}  // namespace

RectTransform::Placement RectTransform::Whole(const Canvas& canvas) { return Unscaled(canvas.area()); }

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
  Placement placed = Unscaled(Layout(*this, parent.layout));
  const Vector3 scale = gameObject().transform().localScale;
  const float pivotX = Lerp(placed.layout.xMin, placed.layout.xMax, pivot.x);
  const float pivotY = Lerp(placed.layout.yMin, placed.layout.yMax, pivot.y);
  placed.scale = {parent.scale.x * scale.x, parent.scale.y * scale.y, parent.scale.z * scale.z};
  placed.offset = {ComposeOffset(parent.scale.x, parent.offset.x, scale.x, pivotX),
                   ComposeOffset(parent.scale.y, parent.offset.y, scale.y, pivotY), 0.0f};
  return placed;
}

Rect2D RectTransform::InCanvas(const Placement& placed) {
  const Rect2D& r = placed.layout;
  const float x0 = placed.scale.x * r.xMin + placed.offset.x;
  const float x1 = placed.scale.x * r.xMax + placed.offset.x;
  const float y0 = placed.scale.y * r.yMin + placed.offset.y;
  const float y1 = placed.scale.y * r.yMax + placed.offset.y;
  // A negative scale mirrors the rectangle; its bounds stay ordered.
  return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

Rect2D RectTransform::CanvasRect() const { return InCanvas(Place(*this)); }

Rect2D RectTransform::ScreenRect() const {
  const Canvas* owner = canvas();
  return owner == nullptr ? Rect2D{} : owner->ToScreen(CanvasRect());
}

Vector3 RectTransform::size() const {
  const Rect2D layout = Place(*this).layout;
  return {layout.xMax - layout.xMin, layout.yMax - layout.yMin, 0.0f};
}

Canvas* RectTransform::canvas() const {
  for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    if (auto* found = o->GetComponent<Canvas>()) return found;
  }
  return nullptr;
}

Vector3 RectTransform::canvasScale() const { return Place(*this).scale; }

}  // namespace rovane
