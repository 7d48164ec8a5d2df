#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace rovane {

class Component;

// Delayed calls on game time, each owned by a component. Calls due at the same moment run in the
// order they were scheduled.
class InvokeScheduler {
 public:
  void Schedule(Component* owner, double dueTime, std::function<void()> fn);
  // Drops every pending call of `owner`.
  void Cancel(const Component* owner);
  bool HasPending(const Component* owner) const;
  // Runs every call due at or before `now`, including calls that those calls schedule for `now`.
  void RunDue(double now);
  std::optional<double> NextDueTime() const;
  std::size_t PendingCount() const { return queue_.size() - head_; }

 private:
  // The queue holds small keys; the functions stay put in `calls_`, so that ordering the queue
  // moves no closures.
  struct Entry {
    double due;
    std::uint64_t seq;
    const Component* owner;
    std::uint32_t call;
  };
  static bool Before(const Entry& a, const Entry& b);
  std::uint32_t Store(std::function<void()> fn);
  std::function<void()> Take(std::uint32_t call);
  // Drops the entries already run from the front once they are as many as those still waiting.
  void Compact();

  // Pending calls from `head_` on, in the order they fall due. Most calls repeat at a fixed
  // interval, so a new one is most often the latest and is appended, and the next due is taken
  // from the front: neither moves the others, where a heap reorders itself both times.
  std::vector<Entry> queue_;
  std::size_t head_ = 0;
  std::vector<std::function<void()>> calls_;
  std::vector<std::uint32_t> freeCalls_;
  std::uint64_t nextSeq_ = 0;
};

}  // namespace rovane
