#pragma once

#include <functional>
#include <optional>
#include <string>

namespace rovane {

class Http;
class Settings;

// What the command line tells the app shell: whether a window shows the game (the ad network then
// delivers on a thread of its own and shows its overlay), the channel, the network and debug flags.
struct ShellOptions {
  bool windowed = false;
  bool offline = false;
  bool debug = false;
  std::optional<std::string> channel;
  // What the network check asks; tests give their own answer. Empty: the desktop's reachability.
  std::function<bool()> networkReachable;
  // The web requests of the run (gift codes); none: codes cannot be redeemed.
  Http* http = nullptr;
  // The settings file the app read at start; the shell is configured from it.
  const Settings* settings = nullptr;
};

}  // namespace rovane
