#pragma once

#include "engine/core/Color.h"
#include "framework/act/UIAct.h"

namespace rovane {

class Graphic;

// Tweens a widget's tint from one colour to another.
class UIActColor : public UIAct {
 public:
  UIActColor(Runtime& runtime, Graphic& _rectTransform, Color _startColor, Color _endColor, float _duration);

 protected:
  void ApplyProgress(float t) override;

 private:
  Graphic* m_rectTransform;
  Color m_startColor;
  Color m_endColor;
};

}  // namespace rovane
