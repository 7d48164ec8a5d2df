#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace rovane {

void Slider::SetValue(float value) {
  // The bounds are ordered first because std::clamp needs low <= high; minValue may exceed
  // maxValue.
  const float clamped = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  const bool changed = clamped != value_;
  value_ = clamped;
  ShowFill();
  if (changed) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  const float span = maxValue - minValue;
  // Reversed bounds work too: from 10 to 0, a value of 8 gives -2 / -10 = 0.2.
  return span == 0.0f ? 0.0f : std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

void Slider::OnDisable() { runtime().ui().Forget(*this); }

void Slider::SetFromScreenX(float screenX) {
  const auto* rect = gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return;
  const Rect2D area = rect->ScreenRect();
  const float width = area.xMax - area.xMin;
  // A missing canvas gives an empty rectangle, which must not be divided by.
  if (width <= 0.0f) return;
  const float t = std::clamp((screenX - area.xMin) / width, 0.0f, 1.0f);
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::ShowFill() {
  if (fillRect != nullptr) {
    fillRect->anchorMin.x = 0.0f;
    fillRect->anchorMax.x = normalizedValue();
  }
  if (handleRect != nullptr) {
    handleRect->anchorMin.x = normalizedValue();
    handleRect->anchorMax.x = normalizedValue();
  }
}

}  // namespace rovane
