#include "shell/links/DesktopUrlHandler.h"

#include <cstring>
#include <iostream>

#include "engine/log/Log.h"
#include "engine/platform/PlatformBridge.h"
#include "shell/links/BrowserLauncher.h"

namespace rovane {

namespace {

// Searching backwards from position 0 can match only at the start.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

void Fail(const std::string& message) {
  Log::Error(message);
  std::cerr << "rovane: " << message << '\n';
  PlatformBridge::ShowToast(message);
}
}  // namespace

void DesktopUrlHandler::Install() {
  PlatformBridge::SetUrlHandler([](const std::string& url) { Open(url); });
}

std::string DesktopUrlHandler::BrowserAddress(const std::string& url) {
  if (StartsWith(url, kMarketPrefix)) {
    const std::string id = url.substr(std::strlen(kMarketPrefix));
    // An id "a.b" is appended to the store page address; a missing id gives an empty result, which
    // Open refuses.
    return id.empty() ? std::string() : kStoreWebPage + id;
  }
  // The match is case-sensitive, so a scheme in capitals is refused.
  if (StartsWith(url, "https://") || StartsWith(url, "http://")) return url;
  return {};
}

std::vector<std::string> DesktopUrlHandler::Command(const std::string& address) {
  return {BrowserLauncher::kOpener, address};
}

void DesktopUrlHandler::Open(const std::string& url) {
  const std::string address = BrowserAddress(url);
  if (address.empty()) {
    Fail("cannot open \"" + url + "\": not a web address");
    return;
  }
  std::string error;
  // A failure after the start is told from the thread that waited for the opener: the log and
  // stderr take lines from any thread, a toast is the main thread's.
  const BrowserLauncher::Ended ended = [address](const std::string& failure) {
    if (failure.empty()) return;
    Log::Error("cannot open " + address + ": " + failure);
    std::cerr << "rovane: cannot open " << address << ": " << failure << '\n';
  };
  if (!BrowserLauncher::Launch(Command(address), error, ended)) {
    Fail("cannot open " + address + ": " + error);
    return;
  }
  Log::Info("opened " + address);
}

}  // namespace rovane
