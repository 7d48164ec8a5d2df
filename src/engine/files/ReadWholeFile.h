#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rovane {

// Why a file could not be read whole.
enum class FileReadError { Missing, NotRegularFile, Unreadable, ReadFailed, TooLarge };

// Every byte of a file, or why there are none.
struct FileReadResult {
  std::optional<std::string> bytes;
  FileReadError error = FileReadError::Missing;  // meaningful only when `bytes` is empty
};

// The file's bytes exactly as stored (no line-end or encoding changes). Refuses what is not a
// regular file: a directory or a device would otherwise "read" as empty or never end.
FileReadResult ReadWholeFile(const std::filesystem::path& file);
// The same for a file of at most `maxBytes`: a larger one is refused before it is read.
FileReadResult ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

// A short reason for messages: "no such file", "not a regular file", "permission denied or
// unreadable", "read error", "too large".
std::string_view FileReadErrorText(FileReadError error);

}  // namespace rovane
