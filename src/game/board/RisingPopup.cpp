/*
 * Remembers only when a pop-up was last shown and derives its scale from the current time at each
 * Present, which also hides it when the time is up.
 */
#include "game/board/RisingPopup.h"

#include "engine/core/GameObject.h"

namespace rovane {

namespace {
constexpr Vector3 kOwnScale{1.0f, 1.0f, 1.0f};
}  // namespace

void RisingPopup::Show(double now) {
  shownAt_ = now;
  object_->SetActive(true);
}

bool RisingPopup::Rising(double now, float seconds) const { return shownAt_ && now - *shownAt_ < seconds; }

void RisingPopup::Present(double now, const Growth& growth) {
  if (!shownAt_) return;
  if (!Rising(now, growth.seconds)) {
    shownAt_.reset();
    object_->transform().localScale = kOwnScale;
    object_->SetActive(false);
    return;
  }
  const auto progress = static_cast<float>((now - *shownAt_) / growth.seconds);
  // Halfway, 0.3 s into 0.6 s, progress is 0.5. The lerp is unclamped so that an ease going past 1
  // can overshoot the full scale.
  object_->transform().localScale =
      Vector3::LerpUnclamped(kOwnScale, growth.fullScale, Evaluate(growth.ease, progress));
}

}  // namespace rovane
