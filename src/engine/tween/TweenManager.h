#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace rovane {

class GameObject;
class GameTime;
class SpriteRenderer;

// The runtime's tweens, on game time. Each starts from its target's value when it is made and is
// owned by an object: destroying the object kills its tweens without completing them. Tweens of
// the same kind on the same target all run; the one made last writes last in a frame.
class TweenManager {
 public:
  explicit TweenManager(const GameTime& time) : time_(time) {}
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  TweenHandle DoMove(GameObject& target, Vector3 worldTo, float duration);
  TweenHandle DoScale(GameObject& target, Vector3 localTo, float duration);
  // Owned by the renderer's object.
  TweenHandle DoColor(SpriteRenderer& target, Color to, float duration);
  TweenHandle DoFloat(GameObject& owner, float from, float to, float duration, std::function<void(float)> set);

  // Every tween owned by `target`; with `complete`, each jumps to its end and completes, in end order.
  void Kill(GameObject& target, bool complete = false);
  std::size_t ActiveCount() const { return active_; }

  // One frame's work: tweens made during this frame wait for the next one (so a zero-length
  // tween completes on the next frame); the others take their eased value, then those whose end
  // time has come complete in end-time order.
  void Step();
  // The earliest end time of a running tween: where a virtual clock may jump to.
  std::optional<double> NextEndTime() const;

 private:
  friend class TweenHandle;

  struct Tween {
    std::uint64_t id;
    GameObject* owner;
    double start;
    double end;
    std::uint64_t bornFrame;
    std::function<void(float)> apply;  // takes the eased progress
    std::function<void()> onComplete;
    Ease ease;
    bool alive;
  };

  TweenHandle Add(GameObject& owner, float duration, std::function<void(float)> apply);
  Tween* Find(std::uint64_t id);
  const Tween* Find(std::uint64_t id) const;
  void SetEase(std::uint64_t id, Ease ease);
  void SetOnComplete(std::uint64_t id, std::function<void()> callback);
  void KillTween(std::uint64_t id, bool complete);
  bool IsActive(std::uint64_t id) const;
  void Advance(std::size_t index, double now);

  const GameTime& time_;
  // Ordered by id. A deque keeps each tween in place while a callback adds more, so the
  // function being called is never moved; the dead are swept at the end of a step.
  std::deque<Tween> tweens_;
  std::vector<std::pair<double, std::uint64_t>> finishing_;
  std::uint64_t nextId_ = 1;
  std::size_t active_ = 0;
};

}  // namespace rovane
