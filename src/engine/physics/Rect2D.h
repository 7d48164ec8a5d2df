#pragma once

namespace rovane {

// An axis-aligned rectangle in world units.
struct Rect2D {
  float xMin = 0.0f;
  float yMin = 0.0f;
  float xMax = 0.0f;
  float yMax = 0.0f;

  friend bool operator==(const Rect2D&, const Rect2D&) = default;

  // Strict: rectangles that only share an edge do not overlap.
  bool Overlaps(const Rect2D& o) const { return xMin < o.xMax && o.xMin < xMax && yMin < o.yMax && o.yMin < yMax; }
  // Edges included, so a pointer on the border still hits.
  bool Contains(float x, float y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
};

}  // namespace rovane
