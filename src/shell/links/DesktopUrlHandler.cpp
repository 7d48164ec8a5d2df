#include "shell/links/DesktopUrlHandler.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <iostream>

#include "engine/log/Log.h"
#include "engine/platform/PlatformBridge.h"

extern char** environ;

namespace rovane {

namespace {
constexpr const char* kOpener = "xdg-open";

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
    return id.empty() ? std::string() : kStoreWebPage + id;
  }
  if (StartsWith(url, "https://") || StartsWith(url, "http://")) return url;
  return {};
}

std::vector<std::string> DesktopUrlHandler::Command(const std::string& address) { return {kOpener, address}; }

void DesktopUrlHandler::Open(const std::string& url) {
  const std::string address = BrowserAddress(url);
  if (address.empty()) {
    Fail("cannot open \"" + url + "\": not a web address");
    return;
  }
  std::vector<std::string> command = Command(address);
  std::vector<char*> argv;
  for (std::string& part : command) argv.push_back(part.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  // Spawned with an argument vector, never through a shell: the address cannot become a command.
  const int spawned = posix_spawnp(&child, kOpener, nullptr, nullptr, argv.data(), environ);
  if (spawned != 0) {
    Fail(std::string("cannot open ") + address + ": " + kOpener + ": " + std::strerror(spawned));
    return;
  }
  int status = 0;
  if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Fail(std::string("cannot open ") + address + ": " + kOpener + " failed");
    return;
  }
  Log::Info("opened " + address);
}

}  // namespace rovane
