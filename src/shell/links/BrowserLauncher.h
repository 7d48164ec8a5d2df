#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rovane {

// Hands a checked web address to the platform's browser: the desktop's opener command, or a new
// tab in the browser build.
class BrowserLauncher {
 public:
  static constexpr const char* kOpener = "xdg-open";

  // Told, from the thread that waited for it, how an opener that did start ended: empty when it
  // succeeded, else what went wrong.
  using Ended = std::function<void(const std::string& error)>;

  // `command` is the opener and the address as its only argument. True once it has started: the
  // game never waits for the opener, which may stay as long as the browser it opened; a thread of
  // its own reaps it and tells `ended`. False with `error` set when it could not be started.
  static bool Launch(const std::vector<std::string>& command, std::string& error, Ended ended = nullptr);
};

}  // namespace rovane
