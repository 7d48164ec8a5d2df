#pragma once

#include <filesystem>
#include <optional>

namespace rovane {

// Where the player's data lives: the flag, else $XDG_DATA_HOME/rovane, else ~/.local/share/rovane.
class DataDirectory {
 public:
  static std::optional<std::filesystem::path> Resolve(const std::optional<std::filesystem::path>& flag);
};

}  // namespace rovane
