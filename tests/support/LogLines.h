#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace rovane {

// The lines logged, at each level, while it lives, with the log switched on.
class LogLines {
 public:
  LogLines() {
    Log::Reset();
    Log::SetEnabled(true);
    Log::SetSink([this](Log::Level level, std::string_view message) { Lines(level).emplace_back(message); });
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  ~LogLines() { Log::Reset(); }

  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  std::vector<std::string>& Lines(Log::Level level) {
    if (level == Log::Level::Warning) return warnings;
    return level == Log::Level::Error ? errors : infos;
  }
};

}  // namespace rovane
