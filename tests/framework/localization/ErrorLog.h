#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace rovane {

// Collects the error lines logged while it lives, with the log switched on.
class ErrorLog {
 public:
  ErrorLog() {
    Log::Reset();
    Log::SetEnabled(true);
    Log::SetSink([this](Log::Level level, std::string_view message) {
      if (level == Log::Level::Error) lines.emplace_back(message);
    });
  }
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;
  ~ErrorLog() { Log::Reset(); }

  std::vector<std::string> lines;
};

}  // namespace rovane
