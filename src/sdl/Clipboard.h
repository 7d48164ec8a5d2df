#pragma once

#include <string>

namespace rovane {

// The desktop's clipboard: where a shared text goes, for the player to paste where they like.
class Clipboard {
 public:
  // False, with `error` saying why, when the desktop refused the text.
  static bool SetText(const std::string& text, std::string& error);
};

}  // namespace rovane
