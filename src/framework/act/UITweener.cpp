/*
 * Moves a raw factor between 0 and 1 on the engine's tweens and passes its eased value to the
 * callback. SetEnabled kills or starts the engine tween, and ReachEnd either finishes or calls Run
 * for another lap.
 */
#include "framework/act/UITweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace rovane {

namespace {
constexpr float kStart = 0.0f;
constexpr float kEnd = 1.0f;
}  // namespace

void UITweener::PlayForward() {
  factor_ = kStart;
  forward_ = true;
  Apply(kStart);
  SetEnabled(true);
}

void UITweener::SetEnabled(bool enabled) {
  // Killing first means that enabling twice still leaves a single engine tween.
  tween_.Kill();
  enabled_ = enabled;
  if (enabled) Run();
}

void UITweener::Run() {
  const float goal = forward_ ? kEnd : kStart;
  // The rest of the way in the rest of the time, so a paused tween keeps its speed.
  const float remaining = duration * (forward_ ? kEnd - factor_ : factor_ - kStart);
  tween_ = target_->scene()
               .runtime()
               .tweens()
               .DoFloat(*target_, factor_, goal, remaining, [this](float f) { Apply(f); })
               .OnComplete([this] { ReachEnd(); });
}

void UITweener::Apply(float factor) {
  factor_ = factor;
  apply_(Evaluate(ease, factor));
}

void UITweener::ReachEnd() {
  switch (loopStyle) {
    case LoopStyle::Once:
      enabled_ = false;
      onFinished.Invoke();
      return;
    case LoopStyle::Loop:
      // Run measures time from factor_, so without this reset the next lap would have no way left
      // to cover.
      Apply(kStart);
      break;
    case LoopStyle::PingPong:
      forward_ = !forward_;
      break;
  }
  Run();
}

}  // namespace rovane
