/*
 * Runs timed work on one thread: At queues it under the mutex and wakes Loop, which sleeps until
 * the earliest entry is due.
 */
#include "shell/ads/ThreadAdClock.h"

namespace rovane {

// thread_ is declared last, so the queue, mutex and flag exist before Loop uses them.
ThreadAdClock::ThreadAdClock() : thread_([this] { Loop(); }) {}

ThreadAdClock::~ThreadAdClock() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

double ThreadAdClock::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void ThreadAdClock::At(double when, std::function<void()> work) {
  {
    const std::scoped_lock lock(mutex_);
    queue_.push(Entry{when, nextSeq_++, std::move(work)});
  }
  wake_.notify_all();
}

void ThreadAdClock::Loop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (queue_.empty()) {
      wake_.wait(lock);
      continue;
    }
    const double due = queue_.top().due;
    if (due > Now()) {
      wake_.wait_for(lock, std::chrono::duration<double>(due - Now()));
      continue;
    }
    std::function<void()> work = queue_.top().work;
    queue_.pop();
    // Unlocked while the work runs, so the work can call At itself without deadlocking.
    lock.unlock();
    work();
    lock.lock();
  }
}

}  // namespace rovane
