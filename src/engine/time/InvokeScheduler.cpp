#include "engine/time/InvokeScheduler.h"

#include <algorithm>
#include <utility>

namespace rovane {

// Handed to the heap algorithms inside a lambda, which they inline; a function pointer they do not.
bool InvokeScheduler::Later(const Entry& a, const Entry& b) {
  if (a.due != b.due) return a.due > b.due;
  return a.seq > b.seq;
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
  calls_[call] = nullptr;
  freeCalls_.push_back(call);
  return fn;
}

void InvokeScheduler::Schedule(Component* owner, double dueTime, std::function<void()> fn) {
  heap_.push_back(Entry{dueTime, nextSeq_++, owner, Store(std::move(fn))});
  std::push_heap(heap_.begin(), heap_.end(), [](const Entry& a, const Entry& b) { return Later(a, b); });
}

void InvokeScheduler::Cancel(const Component* owner) {
  const auto removed = std::erase_if(heap_, [this, owner](const Entry& e) {
    if (e.owner != owner) return false;
    Take(e.call);
    return true;
  });
  if (removed > 0)
    std::make_heap(heap_.begin(), heap_.end(), [](const Entry& a, const Entry& b) { return Later(a, b); });
}

bool InvokeScheduler::HasPending(const Component* owner) const {
  return std::any_of(heap_.begin(), heap_.end(), [owner](const Entry& e) { return e.owner == owner; });
}

void InvokeScheduler::RunDue(double now) {
  while (!heap_.empty() && heap_.front().due <= now) {
    std::pop_heap(heap_.begin(), heap_.end(), [](const Entry& a, const Entry& b) { return Later(a, b); });
    const std::uint32_t call = heap_.back().call;
    heap_.pop_back();
    // Taken out first: the call may schedule others, which may reuse its place.
    const std::function<void()> fn = Take(call);
    fn();
  }
}

std::optional<double> InvokeScheduler::NextDueTime() const {
  if (heap_.empty()) return std::nullopt;
  return heap_.front().due;
}

}  // namespace rovane
