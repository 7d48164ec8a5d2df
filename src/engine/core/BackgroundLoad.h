#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <utility>

namespace rovane {

// Prepares what a scene needs (data read from files) on a worker thread while another scene is
// shown; the main loop asks each frame whether it is ready and takes it there. The work must not
// touch the runtime, the store or the log: they belong to the main thread.
template <typename T>
class BackgroundLoad {
 public:
  explicit BackgroundLoad(std::function<T()> work) : result_(std::async(std::launch::async, std::move(work))) {}
  BackgroundLoad(const BackgroundLoad&) = delete;
  BackgroundLoad& operator=(const BackgroundLoad&) = delete;
  // Waits for the worker: a run that ends early does not leave it behind.
  ~BackgroundLoad() = default;

  // Whether the work is done and its result not yet taken; never blocks.
  bool Ready() const {
    return result_.valid() && result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  // The result, once; waits for the worker when it is not ready.
  T Take() { return result_.get(); }

 private:
  std::future<T> result_;
};

}  // namespace rovane
