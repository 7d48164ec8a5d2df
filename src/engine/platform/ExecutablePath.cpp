#include "engine/platform/ExecutablePath.h"

#include <system_error>

namespace rovane {

std::optional<std::filesystem::path> ExecutablePath::Find() {
#if defined(__linux__)
  // The kernel keeps a link to the file the process was started from, whatever the current folder.
  std::error_code failure;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", failure);
  if (failure) return std::nullopt;
  return path;
#else
  return std::nullopt;
#endif
}

}  // namespace rovane
