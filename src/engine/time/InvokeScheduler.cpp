#include "engine/time/InvokeScheduler.h"

#include <algorithm>

namespace rovane {

bool InvokeScheduler::Later(const Entry& a, const Entry& b) {
  if (a.due != b.due) return a.due > b.due;
  return a.seq > b.seq;
}

void InvokeScheduler::Schedule(Component* owner, double dueTime, std::function<void()> fn) {
  heap_.push_back(Entry{dueTime, nextSeq_++, owner, std::move(fn)});
  std::push_heap(heap_.begin(), heap_.end(), Later);
}

void InvokeScheduler::Cancel(const Component* owner) {
  const auto removed = std::erase_if(heap_, [owner](const Entry& e) { return e.owner == owner; });
  if (removed > 0) std::make_heap(heap_.begin(), heap_.end(), Later);
}

bool InvokeScheduler::HasPending(const Component* owner) const {
  return std::any_of(heap_.begin(), heap_.end(), [owner](const Entry& e) { return e.owner == owner; });
}

void InvokeScheduler::RunDue(double now) {
  while (!heap_.empty() && heap_.front().due <= now) {
    std::pop_heap(heap_.begin(), heap_.end(), Later);
    Entry entry = std::move(heap_.back());
    heap_.pop_back();
    entry.fn();
  }
}

std::optional<double> InvokeScheduler::NextDueTime() const {
  if (heap_.empty()) return std::nullopt;
  return heap_.front().due;
}

}  // namespace rovane
