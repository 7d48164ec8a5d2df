/*
 * Checks that an HTTPS POST accepts a server only when its certificate is signed by a known
 * authority and names the requested host. The fixture makes certificates in a temporary directory
 * and starts a local server with them. The tests then send the same form and vary only the host
 * name and the authority file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <string>
#include <thread>

#include "engine/net/Http.h"
#include "support/TestCertificates.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

// A local HTTPS server that answers every form POST with "ok".
class HttpsServer {
 public:
  explicit HttpsServer(const TestCertificates& certificates)
      : server_(certificates.certificate.c_str(), certificates.key.c_str()) {
    server_.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content("ok " + request.get_param_value("name"), "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    // The port is bound before the thread starts, so port() is already right when the constructor
    // returns.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  HttpsServer(const HttpsServer&) = delete;
  HttpsServer& operator=(const HttpsServer&) = delete;
  ~HttpsServer() {
    // The thread sits in listen_after_bind until the server is stopped, so joining first would
    // wait forever.
    server_.stop();
    thread_.join();
  }
  bool valid() const { return server_.is_valid(); }
  int port() const { return port_; }

 private:
  httplib::SSLServer server_;
  int port_ = 0;
  std::thread thread_;
};

class HttpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(certificates_.made) << "openssl could not make the test certificates";
    ASSERT_TRUE(server_.valid());
  }
  Http::FormPost Post(const std::string& host, std::string caFile) const {
    // localhost's name in the certificate, reached at the loopback address the server listens on.
    return Http::FormPost{"https://" + host + ":" + std::to_string(server_.port()) + "/form",
                          {{"name", "rovane"}},
                          Http::kDefaultTimeoutMs,
                          std::move(caFile)};
  }

  // Declaration order matters: the certificates need the directory and the server needs the
  // certificates. Destruction runs in reverse, so the server stops before the directory object
  // goes.
  TestDirectory dir_;
  TestCertificates certificates_{dir_ / "", "localhost"};
  HttpsServer server_{certificates_};
};

TEST_F(HttpsTest, APeerSignedByTheGivenAuthorityAnswers) {
  const Http::Response response = Http::PostNow(Post("localhost", certificates_.ca.string()));
  EXPECT_EQ(response.transportError, "");
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "ok rovane");
}

TEST_F(HttpsTest, APeerTheSystemDoesNotTrustIsRefused) {
  const Http::Response response = Http::PostNow(Post("localhost", ""));
  EXPECT_THAT(response.transportError, ::testing::HasSubstr("certificate"));
  EXPECT_EQ(response.body, "");
}

TEST_F(HttpsTest, APeerWhoseNameIsNotTheHostsIsRefused) {
  // The authority is the right one, but the certificate was made for localhost, so only the name
  // check can refuse this peer.
  const Http::Response response = Http::PostNow(Post("127.0.0.1", certificates_.ca.string()));
  EXPECT_THAT(response.transportError, ::testing::HasSubstr("certificate"));
  EXPECT_EQ(response.body, "");
}

}  // namespace
}  // namespace rovane
