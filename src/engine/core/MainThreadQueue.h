#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace rovane {

// Work handed to the main loop from other threads (web workers, the simulated services' delivery
// threads). Any thread may post; the runtime runs what was posted at the start of its next frame.
class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs everything posted before the call, in posting order; work posted meanwhile waits a frame.
  void RunPending();
  bool HasPending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace rovane
