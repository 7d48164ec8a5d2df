#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <utility>

#include "engine/platform/WorkerThreads.h"

namespace rovane {

// Prepares what a scene needs (data read from files) on a worker thread while another scene is
// shown; the main loop asks each frame whether it is ready and takes it there. The work must not
// touch the runtime, the store or the log: they belong to the main thread. Where the build may
// start no threads (the browser), the work runs on the main thread when its result is taken.
template <typename T>
class BackgroundLoad {
 public:
  explicit BackgroundLoad(std::function<T()> work)
      : onWorker_(WorkerThreads::Available()),
        result_(std::async(onWorker_ ? std::launch::async : std::launch::deferred, std::move(work))) {}
  BackgroundLoad(const BackgroundLoad&) = delete;
  BackgroundLoad& operator=(const BackgroundLoad&) = delete;
  // Waits for the worker: a run that ends early does not leave it behind.
  ~BackgroundLoad() = default;

  // Whether the work is done (or, without a worker, can be done now) and its result not yet taken;
  // never blocks.
  bool Ready() const {
    if (!result_.valid()) return false;
    return !onWorker_ || result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  // The result, once; waits for the worker when it is not ready.
  T Take() { return result_.get(); }

 private:
  bool onWorker_;
  std::future<T> result_;
};

}  // namespace rovane
