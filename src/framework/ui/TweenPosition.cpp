/*
 * Drives a position from one progress value, factor_: Apply stores it and places the rectangle, so
 * a stopped tween can go on from the stored value. Starting, stopping and rewinding kill tween_
 * first, so two tweens do not move the rectangle together.
 */
#include "framework/ui/TweenPosition.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace rovane {

namespace {
constexpr float kStart = 0.0f;
constexpr float kEnd = 1.0f;
}  // namespace

RectTransform& TweenPosition::Target() const {
  auto* rect = gameObject().GetComponent<RectTransform>();
  assert(rect != nullptr && "a position tween moves a widget's rectangle");
  return *rect;
}

void TweenPosition::Apply(float factor) {
  factor_ = factor;
  Target().anchoredPosition = Vector3::LerpUnclamped(from, to, factor);
}

void TweenPosition::ResetToBeginning() {
  tween_.Kill();
  Apply(kStart);
  enabled_ = false;
}

void TweenPosition::PlayForward() { SetEnabled(true); }

void TweenPosition::SetEnabled(bool enabled) {
  tween_.Kill();
  enabled_ = enabled;
  if (!enabled) return;
  // The rest of the way in the rest of the time, so a paused tween keeps its speed.
  const float remaining = duration * (kEnd - factor_);
  // With duration 2 and factor_ 0.25, 1.5 seconds remain for the way from 0.25 to 1.
  tween_ = runtime()
               .tweens()
               .DoFloat(gameObject(), factor_, kEnd, remaining, [this](float f) { Apply(f); })
               .OnComplete([this] { Finish(); });
}

void TweenPosition::Finish() {
  // Cleared before the event fires, so a listener that switches the tween on again is not
  // overruled.
  enabled_ = false;
  onFinished.Invoke();
}

}  // namespace rovane
