#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rovane {

// What the command line asked for.
struct LaunchOptions {
  enum class Command { Play, StoreDump, Help };

  Command command = Command::Play;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::string> lang;
  std::optional<std::string> channel;
  bool offline = false;
  bool debug = false;
  bool headless = false;
  std::optional<double> runFor;  // game seconds
  bool fast = false;
  std::string helpText;
};

}  // namespace rovane
