#pragma once

namespace rovane {

// SIGINT and SIGTERM ask the game to quit as if the player closed it, so it saves first.
class QuitSignal {
 public:
  static void Install();
  static bool Requested();
  static void Reset();
};

}  // namespace rovane
