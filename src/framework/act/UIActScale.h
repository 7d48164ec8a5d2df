#pragma once

#include "framework/act/UIAct.h"

namespace rovane {

class RectTransform;

// Tweens a widget's uniform scale from one factor to another.
class UIActScale : public UIAct {
 public:
  UIActScale(Runtime& runtime, RectTransform& _rectTransform, float _startScale, float _endScale, float _duration);

 protected:
  void ApplyProgress(float t) override;

 private:
  RectTransform* m_rectTransform;
  float m_startScale;
  float m_endScale;
};

}  // namespace rovane
