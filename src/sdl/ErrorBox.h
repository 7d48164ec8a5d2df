#pragma once

#include <string>

namespace rovane {

// SDL's simple message box: what a player who started the game from the desktop, with no terminal,
// sees of a start that failed. It waits for the player to close it.
class ErrorBox {
 public:
  // False when no box could be shown (no display at all).
  static bool Show(const std::string& title, const std::string& text);
};

}  // namespace rovane
