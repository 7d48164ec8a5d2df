#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace rovane {

class TweenManager;

// A reference to one tween, cheap to copy and safe to keep after the tween ended or was killed
// (its calls then do nothing), as long as the runtime that made it lives.
class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle& SetEase(Ease ease);
  TweenHandle& OnComplete(std::function<void()> callback);
  // Stops the tween; `complete` first jumps it to its end value and runs its completion.
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  friend class TweenManager;
  TweenHandle(std::uint64_t id, TweenManager* manager) : id_(id), manager_(manager) {}

  std::uint64_t id_ = 0;
  TweenManager* manager_ = nullptr;
};

}  // namespace rovane
