#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "shell/giftcode/GiftCodeManager.h"
#include "support/TestCertificates.h"

namespace rovane {

// A local gift-code service over HTTPS, its certificate signed by the test's own authority.
class GiftCodeServer {
 public:
  GiftCodeServer(const TestCertificates& certificates, httplib::Server::Handler handler)
      : server_(certificates.certificate.c_str(), certificates.key.c_str()) {
    server_.Post(GiftCodeManager::kSubmitPath, std::move(handler));
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the loop has started would be missed and leave the thread listening for ever.
    while (server_.is_valid() && !server_.is_running()) std::this_thread::sleep_for(kStartPoll);
  }
  GiftCodeServer(const GiftCodeServer&) = delete;
  GiftCodeServer& operator=(const GiftCodeServer&) = delete;
  ~GiftCodeServer() {
    server_.stop();
    thread_.join();
  }
  bool valid() const { return server_.is_valid(); }
  std::string host() const { return "https://localhost:" + std::to_string(port_); }

 private:
  static constexpr std::chrono::milliseconds kStartPoll{1};

  httplib::SSLServer server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace rovane
