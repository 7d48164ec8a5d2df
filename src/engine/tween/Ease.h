#pragma once

namespace rovane {

// How a tween's progress maps onto its value: the back eases overshoot (OutBack past the end,
// InBack below the start) with Penner's standard overshoot.
enum class Ease { Linear, OutBack, InBack };

// The eased value of progress t in [0, 1]; t outside is clamped. 0 maps to 0 and 1 to 1.
float Evaluate(Ease ease, float t);

}  // namespace rovane
