/*
 * Keeps delayed calls in a sorted vector of small entries, while the functions sit in a separate
 * slot table. Schedule stores a function and files its entry by due time; RunDue walks the front
 * with head_ and runs what is due. Store and Take recycle slots through a free list shared by
 * scheduling, running and cancelling.
 */
#include "engine/time/InvokeScheduler.h"

#include <algorithm>
#include <utility>

namespace rovane {

bool InvokeScheduler::Before(const Entry& a, const Entry& b) {
  if (a.due != b.due) return a.due < b.due;
  return a.seq < b.seq;
}

std::uint32_t InvokeScheduler::Store(std::function<void()> fn) {
  if (freeCalls_.empty()) {
    calls_.push_back(std::move(fn));
    return static_cast<std::uint32_t>(calls_.size() - 1);
  }
  const std::uint32_t call = freeCalls_.back();
  freeCalls_.pop_back();
  calls_[call] = std::move(fn);
  return call;
}

std::function<void()> InvokeScheduler::Take(std::uint32_t call) {
  std::function<void()> fn = std::move(calls_[call]);
  // A moved-from std::function has an unspecified state, so the slot is emptied explicitly.
  calls_[call] = nullptr;
  freeCalls_.push_back(call);
  return fn;
}

void InvokeScheduler::Schedule(Component* owner, double dueTime, std::function<void()> fn) {
  const Entry entry{dueTime, nextSeq_++, owner, Store(std::move(fn))};
  // Its sequence number is the highest, so it goes after every call due no later than it.
  if (head_ == queue_.size() || !Before(entry, queue_.back())) {
    queue_.push_back(entry);
    return;
  }
  const auto at = std::upper_bound(queue_.begin() + static_cast<std::ptrdiff_t>(head_), queue_.end(), entry,
                                   [](const Entry& a, const Entry& b) { return Before(a, b); });
  queue_.insert(at, entry);
}

void InvokeScheduler::Cancel(const Component* owner) {
  // Entries before head_ have already given back their slots, so the search starts after them;
  // taking those again would free a slot twice.
  const auto kept =
      std::remove_if(queue_.begin() + static_cast<std::ptrdiff_t>(head_), queue_.end(), [this, owner](const Entry& e) {
        if (e.owner != owner) return false;
        Take(e.call);
        return true;
      });
  queue_.erase(kept, queue_.end());
}

bool InvokeScheduler::HasPending(const Component* owner) const {
  return std::any_of(queue_.begin() + static_cast<std::ptrdiff_t>(head_), queue_.end(),
                     [owner](const Entry& e) { return e.owner == owner; });
}

void InvokeScheduler::RunDue(double now) {
  while (head_ < queue_.size() && queue_[head_].due <= now) {
    // head_ moves on before the call runs, so a Cancel or Schedule made inside it touches only
    // calls still waiting.
    const std::uint32_t call = queue_[head_++].call;
    // Taken out first: the call may schedule others, which may reuse its place.
    const std::function<void()> fn = Take(call);
    fn();
  }
  Compact();
}

void InvokeScheduler::Compact() {
  if (head_ == queue_.size()) {
    queue_.clear();
    head_ = 0;
  } else if (head_ >= queue_.size() - head_) {
    // With 3 of 5 entries run, 3 >= 2 holds and two entries move; with 2 of 5 run, nothing moves.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
  }
}

std::optional<double> InvokeScheduler::NextDueTime() const {
  if (head_ == queue_.size()) return std::nullopt;
  return queue_[head_].due;
}

}  // namespace rovane
