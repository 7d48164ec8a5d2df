#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rovane {

// Assets by path under the data root. A missing asset is "none" (nullopt), never a crash; paths that
// would leave the root are refused.
class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  // The whole file as bytes; nullopt when it is missing, not a regular file, unreadable, or outside
  // the root (the last is logged as an error: it is a bug in the caller, not a missing asset).
  std::optional<std::string> LoadText(std::string_view relativePath) const;
  // Where the asset lives; an empty path when `relativePath` is absolute or climbs out of the root.
  std::filesystem::path PathOf(std::string_view relativePath) const;
  const std::filesystem::path& Root() const;

 private:
  std::filesystem::path root_;
};

}  // namespace rovane
