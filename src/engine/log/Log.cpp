#include "engine/log/Log.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

namespace rovane {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTimeCapacity = 32;

struct LogState {
  // Lines come from any thread (web workers, the outside services' threads); one at a time, so
  // neither the file nor a sink sees two interleaved. Recursive: a sink may log.
  std::recursive_mutex mutex;
  bool enabled = false;
  Log::Sink sink;
  Log::Sink diversion;
  fs::path file;
  std::ofstream stream;
  std::uintmax_t fileBytes = 0;
};

// Never destroyed: a thread still running as the process exits may log a last line.
LogState& State() {
  static auto* state = new LogState();
  return *state;
}

const char* Prefix(Log::Level level) {
  if (level == Log::Level::Warning) return "[warning] ";
  if (level == Log::Level::Error) return "[error] ";
  return "[info] ";
}

void WriteToStderr(Log::Level level, std::string_view message) {
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

std::string LocalTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, kTimeCapacity> text{};
  const std::size_t size = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S ", &local);
  return {text.data(), size};
}

void OpenFile(LogState& state) {
  std::error_code code;
  // The size is read because appending goes on from the existing content. On an error file_size
  // gives the largest value, and adding a line to that would wrap to a small number, so the count
  // starts at 0 instead.
  const std::uintmax_t size = fs::exists(state.file, code) ? fs::file_size(state.file, code) : 0;
  state.fileBytes = code ? 0 : size;
  state.stream.open(state.file, std::ios::app | std::ios::binary);
  if (!state.stream) {
    const std::string name = state.file.string();
    std::fprintf(stderr, "[error] cannot write the log file %s\n", name.c_str());
  }
}

// The old copy is replaced, so the log and its copy together stay under twice the limit.
void RotateIfFull(LogState& state, std::size_t lineBytes) {
  // With 1048500 bytes in the file a line of 76 still fits the limit of 1048576, while one of 77
  // starts a new file.
  if (state.fileBytes + lineBytes <= Log::kMaxFileBytes) return;
  state.stream.close();
  fs::path old = state.file;
  old += ".1";
  std::error_code code;
  fs::rename(state.file, old, code);
  OpenFile(state);
}

void WriteToFile(LogState& state, Log::Level level, std::string_view message) {
  if (!state.stream.is_open()) return;
  const std::string line = LocalTimeText() + Prefix(level) + std::string(message) + '\n';
  RotateIfFull(state, line.size());
  // Rotation closes the stream and may fail to reopen it.
  if (!state.stream.is_open()) return;
  state.stream << line;
  state.stream.flush();
  state.fileBytes += line.size();
}

void Write(Log::Level level, std::string_view message) {
  LogState& state = State();
  const std::scoped_lock lock(state.mutex);
  if (state.diversion) {
    if (level != Log::Level::Info) state.diversion(level, message);
    return;
  }
  if (level == Log::Level::Info && !state.enabled) {
    return;
  }
  WriteToFile(state, level, message);
  if (state.sink) {
    state.sink(level, message);
    return;
  }
  WriteToStderr(level, message);
}

}  // namespace

void Log::SetEnabled(bool enabled) {
  LogState& state = State();
  const std::scoped_lock lock(state.mutex);
  state.enabled = enabled;
}

bool Log::Enabled() {
  LogState& state = State();
  const std::scoped_lock lock(state.mutex);
  return state.enabled;
}

void Log::Info(std::string_view message) { Write(Level::Info, message); }

void Log::Warning(std::string_view message) { Write(Level::Warning, message); }

void Log::Error(std::string_view message) { Write(Level::Error, message); }

void Log::SetSink(Sink sink) {
  LogState& state = State();
  const std::scoped_lock lock(state.mutex);
  state.sink = std::move(sink);
}

void Log::Record(std::string_view message) {
  LogState& state = State();
  const std::scoped_lock lock(state.mutex);
  if (!state.diversion) WriteToFile(state, Level::Error, message);
}

Log::Sink Log::Divert(Sink diversion) {
  LogState& state = State();
  const std::scoped_lock lock(state.mutex);
  return std::exchange(state.diversion, std::move(diversion));
}

void Log::SetFile(const std::filesystem::path& file) {
  LogState& state = State();
  const std::scoped_lock lock(state.mutex);
  state.stream.close();
  state.file = file;
  if (!file.empty()) OpenFile(state);
}

void Log::Reset() {
  SetFile({});
  LogState& state = State();
  const std::scoped_lock lock(state.mutex);
  state.enabled = false;
  state.sink = nullptr;
  state.diversion = nullptr;
}

}  // namespace rovane
