#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "shell/ads/AdEventClock.h"

namespace rovane {

// Delivers the simulated network's events on a thread of its own, in real time, the way an outside
// SDK calls back from its own threads. Work due at the same moment runs in the order it was given.
class ThreadAdClock : public AdEventClock {
 public:
  ThreadAdClock();
  ThreadAdClock(const ThreadAdClock&) = delete;
  ThreadAdClock& operator=(const ThreadAdClock&) = delete;
  // Drops what is still waiting and joins the thread.
  ~ThreadAdClock() override;

  double Now() const override;
  void At(double when, std::function<void()> work) override;
  std::thread::id threadId() const { return thread_.get_id(); }

 private:
  struct Entry {
    double due;
    std::uint64_t seq;
    std::function<void()> work;
  };
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
  };

  void Loop();

  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::priority_queue<Entry, std::vector<Entry>, Later> queue_;
  std::uint64_t nextSeq_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace rovane
