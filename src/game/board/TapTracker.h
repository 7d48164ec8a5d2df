#pragma once

#include "engine/core/Vector3.h"

namespace rovane {

// Tells a tap from a drag: a press whose object never strayed more than a share of a cell from where
// the press began.
class TapTracker {
 public:
  static constexpr float kTapShareOfCell = 0.15f;

  void Begin(const Vector3& at, float cellWidth) {
    start_ = at;
    limit_ = kTapShareOfCell * cellWidth;
    moved_ = false;
  }
  void Track(const Vector3& at) {
    const Vector3 d = at - start_;
    if (d.x * d.x + d.y * d.y > limit_ * limit_) moved_ = true;
  }
  bool IsTap() const { return !moved_; }
  const Vector3& start() const { return start_; }

 private:
  Vector3 start_;
  float limit_ = 0.0f;
  bool moved_ = false;
};

}  // namespace rovane
