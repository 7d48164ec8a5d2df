/*
 * Clamps progress to its range, then applies the chosen curve.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

namespace rovane {

namespace {
constexpr float kOvershoot = 1.70158f;
// One more than the overshoot, so the terms cancel to 1 at t = 1; at t = 0.5 InBack gives about
// 0.3377 - 0.4254 = -0.0877.
constexpr float kCubicWeight = kOvershoot + 1.0f;

float InBack(float t) { return kCubicWeight * t * t * t - kOvershoot * t * t; }

float OutBack(float t) {
  const float u = t - 1.0f;
  return 1.0f + kCubicWeight * u * u * u + kOvershoot * u * u;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  const float p = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return p;
    case Ease::OutBack:
      return OutBack(p);
    case Ease::InBack:
      return InBack(p);
  }
  return p;
}

}  // namespace rovane
