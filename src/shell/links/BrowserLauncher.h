#pragma once

#include <string>
#include <vector>

namespace rovane {

// Hands a checked web address to the platform's browser: the desktop's opener command, or a new
// tab in the browser build.
class BrowserLauncher {
 public:
  static constexpr const char* kOpener = "xdg-open";

  // `command` is the opener and the address as its only argument. False with `error` set when the
  // browser could not be reached.
  static bool Launch(const std::vector<std::string>& command, std::string& error);
};

}  // namespace rovane
