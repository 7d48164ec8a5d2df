#pragma once

#include <functional>
#include <string_view>

namespace rovane {

// The engine's diagnostic log: information, warning and error lines, silent unless enabled (the game's debug
// flag). Main thread only.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void SetEnabled(bool enabled);
  static bool Enabled();
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  // Where enabled messages go; nullptr restores the default: stderr, one line per message prefixed
  // "[info] ", "[warning] " or "[error] ".
  static void SetSink(Sink sink);
  // Back to the start-up state (disabled, default sink), so tests do not leak into each other.
  static void Reset();
};

}  // namespace rovane
