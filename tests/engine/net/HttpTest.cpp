#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/net/Http.h"
#include "support/SilentServer.h"

namespace rovane {
namespace {

// A local server that answers every form POST with the number it was sent.
class EchoServer {
 public:
  EchoServer() {
    server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_param_value("n"), "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  EchoServer(const EchoServer&) = delete;
  EchoServer& operator=(const EchoServer&) = delete;
  ~EchoServer() {
    server_.stop();
    thread_.join();
  }
  Http::FormPost Post(int n) const {
    Http::FormPost post;
    post.url = "http://127.0.0.1:" + std::to_string(port_) + "/echo";
    post.fields = {{"n", std::to_string(n)}};
    return post;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

class HttpTest : public ::testing::Test {
 protected:
  // Runs the main loop's queue until `answers` answers came, or a generous deadline passed.
  void AwaitAnswers(int answers) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (answered < answers && std::chrono::steady_clock::now() < deadline) {
      mainThread.RunPending();
      std::this_thread::yield();
    }
    ASSERT_EQ(answered, answers);
  }
  void Send(int n) {
    http.Post(server.Post(n), [this, n](const Http::Response& response) {
      EXPECT_EQ(response.body, std::to_string(n));
      ++answered;
    });
  }

  static constexpr int kRequests = 40;
  // The last request's worker may still be ending when its answer is handed over.
  static constexpr std::size_t kMostLeftOver = 2;
  EchoServer server;
  MainThreadQueue mainThread;
  Http http{mainThread};
  int answered = 0;
};

TEST_F(HttpTest, RequestsOneAfterAnotherLeaveABoundedNumberOfThreads) {
  for (int n = 0; n < kRequests; ++n) {
    Send(n);
    AwaitAnswers(n + 1);
  }
  EXPECT_LE(http.workerCount(), kMostLeftOver);
}

TEST_F(HttpTest, ABurstOfRequestsIsAnsweredAndItsWorkersJoinedAfterwards) {
  for (int n = 0; n < kRequests; ++n) Send(n);
  AwaitAnswers(kRequests);
  Send(kRequests);
  AwaitAnswers(kRequests + 1);
  EXPECT_LE(http.workerCount(), kMostLeftOver);
}

// A request the server never answers must not hold up quitting: the object goes within a poll or
// two, far from its timeout, and the dropped request calls nobody back.
TEST(HttpCancelTest, GoingWhileAServerIsSilentCancelsTheRequestAtOnce) {
  SilentServer silent;
  ASSERT_TRUE(silent.valid());
  MainThreadQueue mainThread;
  bool called = false;
  const auto start = std::chrono::steady_clock::now();
  {
    Http http(mainThread);
    Http::FormPost post;
    post.url = silent.url("http", "/never");
    post.timeoutMs = 60000;
    http.Post(std::move(post), [&called](const Http::Response&) { called = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const auto took = std::chrono::steady_clock::now() - start;
  mainThread.RunPending();
  EXPECT_FALSE(called);
  EXPECT_LT(took, std::chrono::seconds(5));
}

TEST(HttpCancelTest, ACancelledRequestEndsWithATransportError) {
  SilentServer silent;
  ASSERT_TRUE(silent.valid());
  Http::FormPost post;
  post.url = silent.url("http", "/never");
  post.timeoutMs = 60000;
  std::atomic<bool> cancel{false};
  std::thread canceller([&cancel] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    cancel.store(true);
  });
  const Http::Response response = Http::PostNow(post, &cancel);
  canceller.join();
  EXPECT_EQ(response.transportError, "cancelled");
  EXPECT_EQ(response.status, 0);
}

}  // namespace
}  // namespace rovane
