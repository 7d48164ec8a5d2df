#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rovane {

// Writes that survive a crash or a full disk whole or not at all: a file's bytes reach the disk
// before the rename that puts them in place, and the rename itself is synced with its folder.
class DurableFile {
 public:
  // Writes `bytes` to a temporary file beside `file`, syncs it and renames it over `file`. On
  // failure `file` is as it was, no temporary is left, and `error` names the file and the reason.
  static bool Replace(const std::filesystem::path& file, std::string_view bytes, std::string& error);
  // Flushes a file's bytes, or a folder's entries (a rename, a new file), to the disk.
  static bool Sync(const std::filesystem::path& path, std::string& error);
  // Renames `from` over `to` after syncing `from`, then syncs the folder of `to`.
  static bool SyncAndRename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
};

}  // namespace rovane
