#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "engine/core/Vector3.h"

namespace rovane {

inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }

// World positions come out of chains of products; a few float steps of slack.
inline constexpr float kVectorTolerance = 1e-5f;

MATCHER_P(VectorNear, expected, "is near " + testing::PrintToString(expected)) {
  return std::abs(arg.x - expected.x) <= kVectorTolerance && std::abs(arg.y - expected.y) <= kVectorTolerance &&
         std::abs(arg.z - expected.z) <= kVectorTolerance;
}

}  // namespace rovane
