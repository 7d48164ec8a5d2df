#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace rovane {

class MainThreadQueue;

// Web requests: a form POST through libcurl on a worker thread, its answer handed to the main loop.
// TLS peers are verified. A worker is joined once its request is over (at the next request or
// answer); when the object goes, the requests still under way are cancelled and their workers
// joined within a poll interval, so quitting never waits on a server. Keep it for the run.
class Http {
 public:
  static constexpr long kDefaultTimeoutMs = 10000;
  // How long a cancelled request may go on before its worker sees the cancel.
  static constexpr int kCancelPollMs = 20;

  struct FormPost {
    std::string url;
    // Sent in this order, each name and value URL-encoded.
    std::vector<std::pair<std::string, std::string>> fields;
    long timeoutMs = kDefaultTimeoutMs;
    // The certificates a TLS peer is checked against; empty: the system's.
    std::string caFile;
    // An answer longer than this ends the request with a transport error; 0: no limit.
    std::size_t maxBodyBytes = 0;
  };
  struct Response {
    // Empty when the request reached the server and came back.
    std::string transportError;
    long status = 0;
    std::string body;
  };
  using Callback = std::function<void(const Response&)>;

  explicit Http(MainThreadQueue& mainThread);
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;
  ~Http();

  // `done` runs on the main thread, at the start of a frame after the answer came; not at all when
  // this object has gone by then.
  void Post(FormPost request, Callback done);

  // Runs the request on the calling thread; when `cancel` turns true it ends within kCancelPollMs
  // with a transport error.
  static Response PostNow(const FormPost& request, const std::atomic<bool>* cancel = nullptr);

  // Threads started and not yet joined: the requests under way and those just over.
  std::size_t workerCount() const;

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
    std::shared_ptr<std::atomic<bool>> cancel;
  };

  // Joins the workers whose request is over; the caller holds `mutex_`.
  void JoinFinished();

  MainThreadQueue& mainThread_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  mutable std::mutex mutex_;
  std::vector<Worker> workers_;
};

}  // namespace rovane
