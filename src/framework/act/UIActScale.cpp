/*
 * Scales a widget evenly on three axes by the eased progress of the base act's tween.
 */
#include "framework/act/UIActScale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace rovane {

UIActScale::UIActScale(Runtime& runtime, RectTransform& _rectTransform, float _startScale, float _endScale,
                       float _duration)
    : UIAct(runtime, _rectTransform.gameObject(), _duration),
      m_rectTransform(&_rectTransform),
      m_startScale(_startScale),
      m_endScale(_endScale) {}

void UIActScale::ApplyProgress(float t) {
  // From 1 to 2, t = 0.5 gives 1.5; t is not clamped, so overshoot passes the end scale.
  const float scale = m_startScale + (m_endScale - m_startScale) * t;
  m_rectTransform->gameObject().transform().localScale = Vector3{scale, scale, scale};
}

}  // namespace rovane
