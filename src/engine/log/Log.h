#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace rovane {

// The engine's log: warnings and errors always reach stderr and, once a file is set, the log file;
// information (debug) lines only when enabled (the game's debug flag). Any thread may log; lines are
// written whole, one at a time.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  // A log file is kept under this size: when a line would pass it, the file becomes `<name>.1`
  // (replacing the older copy) and a new one is started.
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1024} * 1024;

  // Switches the information lines on or off; warnings and errors are never switched off.
  static void SetEnabled(bool enabled);
  static bool Enabled();
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  // Where the lines shown go; nullptr restores the default: stderr, one line per message prefixed
  // "[info] ", "[warning] " or "[error] ".
  static void SetSink(Sink sink);
  // Also appends every line shown to `file`, each with its local time; a file that cannot be
  // opened is reported on stderr and the log goes on without it. An empty path stops the file.
  static void SetFile(const std::filesystem::path& file);
  // Appends an error line to the log file only (when one is set and no diversion is): for what was
  // already said another way, on stderr or in a message box.
  static void Record(std::string_view message);
  // While set, warnings and errors go to `diversion` only (not the sink, nor the file), and
  // information lines nowhere: a dry run reports what it met without it reading as the game's own
  // trouble. Returns the one it replaces, so that diversions nest (LogCapture).
  static Sink Divert(Sink diversion);
  // Back to the start-up state (disabled, default sink, no file), so tests do not leak into each other.
  static void Reset();
};

}  // namespace rovane
