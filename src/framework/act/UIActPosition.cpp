/*
 * Places a widget between two fixed points by the eased progress of the base act's tween.
 */
#include "framework/act/UIActPosition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace rovane {

UIActPosition::UIActPosition(Runtime& runtime, RectTransform& _rectTransform, Vector3 _startPosition,
                             Vector3 _endPosition, float _duration)
    : UIAct(runtime, _rectTransform.gameObject(), _duration),
      m_rectTransform(&_rectTransform),
      m_startPosition(_startPosition),
      m_endPosition(_endPosition) {}

void UIActPosition::ApplyProgress(float t) {
  // Unclamped, so an ease may overshoot: x from 0 to 100 at t = 1.1 gives 110.
  m_rectTransform->anchoredPosition = Vector3::LerpUnclamped(m_startPosition, m_endPosition, t);
}

}  // namespace rovane
