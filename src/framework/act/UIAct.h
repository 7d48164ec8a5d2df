#pragma once

#include <memory>

#include "engine/tween/Ease.h"
#include "framework/act/Act.h"
#include "framework/act/UITweener.h"

namespace rovane {

class GameObject;

// A leaf act that tweens one value of a widget and finishes when its tween does. Every Play adds a
// fresh tween; Release drops it and forgets the widget.
class UIAct : public Act {
 public:
  UIAct(Runtime& runtime, GameObject& widget, float duration);

  void SetEaseType(Ease _easeType) { easeType = _easeType; }
  void SetLoopStyle(LoopStyle _loopStyle) { loopStyle = _loopStyle; }

  void Play() override;
  void Stop() override;
  void Release() override;

  // The tween of the last Play, or nullptr.
  const UITweener* tween() const { return m_tween.get(); }

  Ease easeType = Ease::Linear;
  LoopStyle loopStyle = LoopStyle::Once;

 protected:
  // Sets the widget to the value at eased progress `t` (0 at the start value, 1 at the end).
  virtual void ApplyProgress(float t) = 0;

 private:
  GameObject* m_widget;
  float m_duration;
  std::unique_ptr<UITweener> m_tween;
};

}  // namespace rovane
