/*
 * Picks a path from the flag and the environment alone; it neither creates the directory nor
 * checks that it exists.
 */
#include "app/DataDirectory.h"

#include <cstdlib>

namespace rovane {

std::optional<std::filesystem::path> DataDirectory::Resolve(const std::optional<std::filesystem::path>& flag) {
  if (flag) return *flag;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable set to an empty text counts as unset, so the result is not a bare relative
  // "rovane".
  if (xdg != nullptr && *xdg != '\0') return std::filesystem::path(xdg) / "rovane";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / "rovane";
  return std::nullopt;
}

}  // namespace rovane
