#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace rovane {

// A certificate authority of the test's own and a certificate it signed for `host`, made with the
// openssl tool, so no real authority is trusted by the test and none is needed.
struct TestCertificates {
  TestCertificates(const std::filesystem::path& dir, const std::string& host)
      : ca(dir / "ca.pem"), certificate(dir / "server.pem"), key(dir / "server.key") {
    const std::string d = dir.string();
    const std::string quiet = " >/dev/null 2>&1";
    made = std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=RovaneTestCA -keyout " + d +
                        "/ca.key -out " + ca.string() + quiet)
                           .c_str()) == 0 &&
           std::system(("openssl req -newkey rsa:2048 -nodes -subj /CN=" + host + " -keyout " + key.string() +
                        " -out " + d + "/server.csr" + quiet)
                           .c_str()) == 0 &&
           std::system(("printf 'subjectAltName=DNS:" + host + "' > " + d + "/san.txt && openssl x509 -req -in " + d +
                        "/server.csr -CA " + ca.string() + " -CAkey " + d + "/ca.key -CAcreateserial -days 2 -out " +
                        certificate.string() + " -extfile " + d + "/san.txt" + quiet)
                           .c_str()) == 0;
  }
  std::filesystem::path ca;
  std::filesystem::path certificate;
  std::filesystem::path key;
  bool made = false;
};

}  // namespace rovane
