/*
 * Collects work under a mutex and runs it on the thread that calls RunPending.
 */
#include "engine/core/MainThreadQueue.h"

namespace rovane {

void MainThreadQueue::Post(std::function<void()> work) {
  const std::scoped_lock lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(mutex_);
    // Taking the batch out lets the work run unlocked, so it can call Post without deadlocking.
    due.swap(pending_);
  }
  for (const std::function<void()>& work : due) work();
}

bool MainThreadQueue::HasPending() const {
  const std::scoped_lock lock(mutex_);
  return !pending_.empty();
}

}  // namespace rovane
