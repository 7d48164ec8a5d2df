/*
 * Blends a graphic's colour by the eased progress that the base act's tween passes in.
 */
#include "framework/act/UIActColor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace rovane {

UIActColor::UIActColor(Runtime& runtime, Graphic& _rectTransform, Color _startColor, Color _endColor, float _duration)
    : UIAct(runtime, _rectTransform.gameObject(), _duration),
      m_rectTransform(&_rectTransform),
      m_startColor(_startColor),
      m_endColor(_endColor) {}

// The colour is overwritten at each step, so a tint set elsewhere meanwhile is lost.
void UIActColor::ApplyProgress(float t) { m_rectTransform->color = Color::Lerp(m_startColor, m_endColor, t); }

}  // namespace rovane
