#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"

namespace rovane {

// Reads the command line. Bad arguments give nullopt and one line saying what is wrong.
class CommandLine {
 public:
  static constexpr int kExitBadArguments = 2;

  static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
};

}  // namespace rovane
