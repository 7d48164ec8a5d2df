#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace rovane {

// A loopback port that takes connections into its backlog and never answers: a request to it waits
// until it is cancelled or times out.
class SilentServer {
 public:
  SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    valid_ = socket_ >= 0 && ::bind(socket_, generic, length) == 0 && ::listen(socket_, kBacklog) == 0 &&
             ::getsockname(socket_, generic, &length) == 0;
    port_ = ntohs(address.sin_port);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  ~SilentServer() {
    if (socket_ >= 0) ::close(socket_);
  }
  bool valid() const { return valid_; }
  int port() const { return port_; }
  std::string url(const std::string& scheme, const std::string& path) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  static constexpr int kBacklog = 8;
  int socket_;
  int port_ = 0;
  bool valid_ = false;
};

}  // namespace rovane
