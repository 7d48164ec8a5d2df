#pragma once

#include <filesystem>
#include <optional>

namespace rovane {

// Where the running executable's own file is, so that the game finds what was installed beside it
// wherever a package or a prefix put it.
class ExecutablePath {
 public:
  // The absolute path with symbolic links resolved; nullopt when the platform cannot tell.
  static std::optional<std::filesystem::path> Find();
};

}  // namespace rovane
