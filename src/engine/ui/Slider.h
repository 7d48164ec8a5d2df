#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace rovane {

class RectTransform;

// A horizontal value between a minimum and a maximum, set by pressing or dragging along its rectangle;
// `fillRect` (if set) is resized to show the value: its anchors span the left part of its parent;
// `handleRect` (if set), the knob, is anchored at the value along its parent.
class Slider : public Component {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  Event<float> onValueChanged;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;

  float value() const { return value_; }
  // Clamps; fires onValueChanged when the value changes.
  void SetValue(float value);
  // Where the value lies between the minimum and the maximum, 0 to 1.
  float normalizedValue() const;

  // Final: a dragged slider that goes away must be forgotten by the event system.
  void OnDisable() final;

 private:
  friend class UIEventSystem;
  // The value under a window x within the slider's own rectangle.
  void SetFromScreenX(float screenX);
  void ShowFill();

  float value_ = 0.0f;
};

}  // namespace rovane
