#pragma once

#include "engine/core/Vector3.h"

namespace rovane {

// Local placement of an object relative to its parent.
struct Transform {
  Vector3 localPosition;
  Vector3 localScale{1.0f, 1.0f, 1.0f};
};

}  // namespace rovane
