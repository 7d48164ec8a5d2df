#pragma once

#include "engine/core/Vector3.h"
#include "framework/act/UIAct.h"

namespace rovane {

class RectTransform;

// Tweens a widget's anchored position from one point to another.
class UIActPosition : public UIAct {
 public:
  UIActPosition(Runtime& runtime, RectTransform& _rectTransform, Vector3 _startPosition, Vector3 _endPosition,
                float _duration);

 protected:
  void ApplyProgress(float t) override;

 private:
  RectTransform* m_rectTransform;
  Vector3 m_startPosition;
  Vector3 m_endPosition;
};

}  // namespace rovane
