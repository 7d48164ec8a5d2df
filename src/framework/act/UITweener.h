#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace rovane {

class GameObject;

// How a UI tween repeats when it reaches its end.
enum class LoopStyle { Once, Loop, PingPong };

// One widget's tween of some value (colour, position, scale): `apply` takes the eased progress from
// 0 to 1. Once fires onFinished at the end; Loop starts over and PingPong turns back, without end.
// Switched off it holds where it is. Runs on the tweens of the widget's object, so it dies with it.
class UITweener {
 public:
  UITweener(GameObject& target, std::function<void(float)> apply) : target_(&target), apply_(std::move(apply)) {}
  UITweener(const UITweener&) = delete;
  UITweener& operator=(const UITweener&) = delete;
  ~UITweener() { tween_.Kill(); }

  Ease ease = Ease::Linear;
  LoopStyle loopStyle = LoopStyle::Once;
  float duration = 1.0f;
  Event<> onFinished;

  void PlayForward();
  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }

 private:
  void Run();
  void Apply(float factor);
  void ReachEnd();

  GameObject* target_;
  std::function<void(float)> apply_;
  TweenHandle tween_;
  float factor_ = 0.0f;
  bool forward_ = true;
  bool enabled_ = false;
};

}  // namespace rovane
