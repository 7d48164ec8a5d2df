#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace rovane {

class RectTransform;

// A widget's position tween: moves the anchored position of its object's rectangle from `from` to
// `to` over `duration` seconds, linearly, while it is enabled. Switched off it stands still where it
// is and, switched on again, goes on from there. Fires onFinished on reaching `to`, and then switches
// itself off.
class TweenPosition : public Component {
 public:
  Vector3 from;
  Vector3 to;
  float duration = 1.0f;
  Event<> onFinished;

  // Back to `from`, standing still.
  void ResetToBeginning();
  // Switches on, towards `to`.
  void PlayForward();
  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  // How far along the way it is: 0 at `from`, 1 at `to`.
  float factor() const { return factor_; }

 private:
  RectTransform& Target() const;
  void Apply(float factor);
  void Finish();

  TweenHandle tween_;
  float factor_ = 0.0f;
  bool enabled_ = false;
};

}  // namespace rovane
