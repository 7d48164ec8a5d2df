/*
 * Drives values over game time by calling a setter with eased progress each frame. The Do
 * functions capture the start and target values in such a setter and hand it to Add, which queues
 * a tween with a start, an end and an increasing id. Step advances the running tweens and finishes
 * the due ones through KillTween, the same path an explicit kill takes. Killing only marks a tween
 * dead; Step removes it afterwards, so lookups and loops must skip dead entries.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/GameTime.h"

namespace rovane {

namespace {
constexpr float kEnd = 1.0f;

// At t = 1 this is a * 0 + b, exactly b for finite inputs; t outside 0 to 1 extrapolates, which
// the back eases need.
float LerpUnclamped(float a, float b, float t) { return a * (1.0f - t) + b * t; }
}  // namespace

TweenHandle TweenManager::DoMove(GameObject& target, Vector3 worldTo, float duration) {
  const Vector3 from = target.position();
  return Add(target, duration,
             [&target, from, worldTo](float t) { target.SetPosition(Vector3::LerpUnclamped(from, worldTo, t)); });
}

TweenHandle TweenManager::DoScale(GameObject& target, Vector3 localTo, float duration) {
  const Vector3 from = std::as_const(target).transform().localScale;
  return Add(target, duration, [&target, from, localTo](float t) {
    target.transform().localScale = Vector3::LerpUnclamped(from, localTo, t);
  });
}

TweenHandle TweenManager::DoColor(SpriteRenderer& target, Color to, float duration) {
  const Color from = target.color;
  return Add(target.gameObject(), duration, [&target, from, to](float t) { target.color = Color::Lerp(from, to, t); });
}

TweenHandle TweenManager::DoFloat(GameObject& owner, float from, float to, float duration,
                                  std::function<void(float)> set) {
  return Add(owner, duration, [from, to, set = std::move(set)](float t) { set(LerpUnclamped(from, to, t)); });
}

TweenHandle TweenManager::Add(GameObject& owner, float duration, std::function<void(float)> apply) {
  const double start = time_.time();
  // A negative duration counts as zero, so the end is never before the start.
  const double end = start + std::max(0.0f, duration);
  const std::uint64_t id = nextId_++;
  tweens_.push_back(Tween{id, &owner, start, end, time_.frameCount(), std::move(apply), {}, Ease::Linear, true});
  ++active_;
  return TweenHandle(id, this);
}

TweenManager::Tween* TweenManager::Find(std::uint64_t id) { return const_cast<Tween*>(std::as_const(*this).Find(id)); }

const TweenManager::Tween* TweenManager::Find(std::uint64_t id) const {
  if (tweens_.empty() || id < tweens_.front().id || id > tweens_.back().id) return nullptr;
  // Most lookups set up the tween just made, which is the last one.
  if (tweens_.back().id == id) return tweens_.back().alive ? &tweens_.back() : nullptr;
  // Ids only grow and new tweens go to the back, so the deque stays sorted; sweeping leaves gaps,
  // hence a search by id instead of an index.
  const auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                                   [](const Tween& t, std::uint64_t wanted) { return t.id < wanted; });
  return it != tweens_.end() && it->id == id && it->alive ? &*it : nullptr;
}

bool TweenManager::IsActive(std::uint64_t id) const { return Find(id) != nullptr; }

void TweenManager::SetEase(std::uint64_t id, Ease ease) {
  if (Tween* t = Find(id)) t->ease = ease;
}

void TweenManager::SetOnComplete(std::uint64_t id, std::function<void()> callback) {
  if (Tween* t = Find(id)) t->onComplete = std::move(callback);
}

void TweenManager::KillTween(std::uint64_t id, bool complete) {
  Tween* t = Find(id);
  if (t == nullptr) return;
  // Marked dead before anything is called, so a callback that kills this tween again finds nothing
  // and cannot complete it twice.
  t->alive = false;
  --active_;
  if (!complete) return;
  // The raw end, not the eased one: every ease lands exactly on the target value.
  t->apply(kEnd);
  const std::function<void()> callback = std::move(t->onComplete);
  if (callback) callback();
}

void TweenManager::Kill(GameObject& target, bool complete) {
  // Ids are collected first because a completion may add tweens, which invalidates deque
  // iterators, or kill others in the list, for which KillTween then does nothing.
  std::vector<std::pair<double, std::uint64_t>> owned;
  for (const Tween& t : tweens_) {
    if (t.alive && t.owner == &target) owned.emplace_back(t.end, t.id);
  }
  std::sort(owned.begin(), owned.end());
  for (const auto& [end, id] : owned) KillTween(id, complete);
}

void TweenManager::Step() {
  const double now = time_.time();
  const std::uint64_t frame = time_.frameCount();
  finishing_.clear();
  // By index and to the count at the start: setters and callbacks may add tweens.
  for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
    const Tween& t = tweens_[i];
    if (!t.alive || t.bornFrame == frame) continue;
    if (t.end <= now) {
      finishing_.emplace_back(t.end, t.id);
    } else {
      Advance(i, now);
    }
  }
  std::sort(finishing_.begin(), finishing_.end());
  // A completion may kill a later one, which then neither completes nor calls back.
  for (const auto& [end, id] : finishing_) KillTween(id, true);
  std::erase_if(tweens_, [](const Tween& t) { return !t.alive; });
}

void TweenManager::Advance(std::size_t index, double now) {
  const Tween& t = tweens_[index];
  // Step sends only tweens whose end is after now, so the divisor is above zero. Start 2, end 4
  // and now 2.5 give 0.25.
  const auto progress = static_cast<float>((now - t.start) / (t.end - t.start));
  t.apply(Evaluate(t.ease, progress));
}

std::optional<double> TweenManager::NextEndTime() const {
  if (active_ == 0) return std::nullopt;
  double earliest = std::numeric_limits<double>::infinity();
  for (const Tween& t : tweens_) {
    // Killed tweens stay in the deque until a Step sweeps them and must not decide the time.
    if (t.alive) earliest = std::min(earliest, t.end);
  }
  return earliest;
}

}  // namespace rovane
