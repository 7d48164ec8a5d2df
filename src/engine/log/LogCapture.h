#pragma once

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace rovane {

// Collects the warnings and errors logged while it lives, which then reach neither stderr nor the
// log file (Log::Divert); the diversion before it is back when it ends. Main thread only.
class LogCapture {
 public:
  LogCapture()
      : previous_(Log::Divert([this](Log::Level level, std::string_view message) {
          (level == Log::Level::Error ? errors_ : warnings_).emplace_back(message);
        })) {}
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { Log::Divert(std::move(previous_)); }

  const std::vector<std::string>& errors() const { return errors_; }
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  Log::Sink previous_;
};

}  // namespace rovane
