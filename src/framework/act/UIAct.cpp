/*
 * Runs an act on its own tween: Play builds it, its progress reaches ApplyProgress, and its end
 * calls Finish.
 */
#include "framework/act/UIAct.h"

namespace rovane {

UIAct::UIAct(Runtime& runtime, GameObject& widget, float duration)
    : Act(runtime), m_widget(&widget), m_duration(duration) {}

void UIAct::Play() {
  Act::Play();
  if (m_widget == nullptr) return;
  // Replacing the pointer destroys the tween of an earlier Play, so two never drive the widget.
  m_tween = std::make_unique<UITweener>(*m_widget, [this](float t) { ApplyProgress(t); });
  m_tween->ease = easeType;
  m_tween->loopStyle = loopStyle;
  m_tween->duration = m_duration;
  m_tween->onFinished.Subscribe([this] { Finish(); });
  m_tween->PlayForward();
}

void UIAct::Stop() {
  if (m_tween) m_tween->SetEnabled(false);
  Act::Stop();
}

void UIAct::Release() {
  Act::Release();
  m_tween.reset();
  m_widget = nullptr;
}

}  // namespace rovane
