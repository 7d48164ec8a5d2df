#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace rovane {

// The lines logged, at either level, while it lives, with the log switched on.
class LogLines {
 public:
  LogLines() {
    Log::Reset();
    Log::SetEnabled(true);
    Log::SetSink([this](Log::Level level, std::string_view message) {
      (level == Log::Level::Error ? errors : infos).emplace_back(message);
    });
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  ~LogLines() { Log::Reset(); }

  std::vector<std::string> infos;
  std::vector<std::string> errors;
};

}  // namespace rovane
