#include "engine/log/Log.h"

#include <cstdio>
#include <utility>

namespace rovane {
namespace {

struct LogState {
  bool enabled = false;
  Log::Sink sink;
};

LogState& State() {
  static LogState state;
  return state;
}

void WriteToStderr(Log::Level level, std::string_view message) {
  const char* prefix = "[info] ";
  if (level == Log::Level::Warning) prefix = "[warning] ";
  if (level == Log::Level::Error) prefix = "[error] ";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

void Write(Log::Level level, std::string_view message) {
  const LogState& state = State();
  if (!state.enabled) {
    return;
  }
  if (state.sink) {
    state.sink(level, message);
    return;
  }
  WriteToStderr(level, message);
}

}  // namespace

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }

bool Log::Enabled() { return State().enabled; }

void Log::Info(std::string_view message) { Write(Level::Info, message); }

void Log::Warning(std::string_view message) { Write(Level::Warning, message); }

void Log::Error(std::string_view message) { Write(Level::Error, message); }

void Log::SetSink(Sink sink) { State().sink = std::move(sink); }

void Log::Reset() { State() = LogState{}; }

}  // namespace rovane
