#pragma once

#include <functional>
#include <string>

namespace rovane {

class Runtime;

// The message box whose only button quits (no network, a failed play-time check). While it shows
// the game's clock is held: nothing forges, pays or counts as time away, since the player can do
// nothing but leave.
class QuitOnlyBox {
 public:
  static void Show(Runtime& runtime, const std::string& text, const std::string& button, std::function<void()> quit);
};

}  // namespace rovane
