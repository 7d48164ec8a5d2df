#pragma once

#include <string>
#include <vector>

namespace rovane {

// Opens links in the desktop's browser through xdg-open. A phone store address (market://details?
// id=…) opens the store's web page instead. Only http(s) addresses reach the browser; a failure is
// logged, printed on stderr and shown as a toast.
class DesktopUrlHandler {
 public:
  static constexpr const char* kMarketPrefix = "market://details?id=";
  static constexpr const char* kStoreWebPage = "https://play.google.com/store/apps/details?id=";

  // Installs itself as the platform bridge's link handler.
  static void Install();
  // The address the browser is given, or empty when it is not a web address.
  static std::string BrowserAddress(const std::string& url);
  static void Open(const std::string& url);
  // The command run for an address: xdg-open and the address as its only argument (no shell).
  static std::vector<std::string> Command(const std::string& address);
};

}  // namespace rovane
