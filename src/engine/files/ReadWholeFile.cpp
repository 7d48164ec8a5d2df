#include "engine/files/ReadWholeFile.h"

#include <array>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

namespace rovane {
namespace {

constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;

FileReadResult Failed(FileReadError error) { return {std::nullopt, error}; }

}  // namespace

FileReadResult ReadWholeFile(const std::filesystem::path& file) {
  return ReadWholeFile(file, std::numeric_limits<std::uintmax_t>::max());
}

FileReadResult ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  std::error_code code;
  const std::filesystem::file_status status = std::filesystem::status(file, code);
  if (!std::filesystem::exists(status)) return Failed(FileReadError::Missing);
  if (!std::filesystem::is_regular_file(status)) return Failed(FileReadError::NotRegularFile);
  const std::uintmax_t size = std::filesystem::file_size(file, code);
  if (!code && size > maxBytes) return Failed(FileReadError::TooLarge);
  std::ifstream in(file, std::ios::binary);
  if (!in) return Failed(FileReadError::Unreadable);
  // Chunked reads rather than istreambuf_iterator: a failing read then sets badbit instead of
  // throwing out of the string's constructor.
  std::string bytes;
  std::array<char, kChunkBytes> chunk{};
  while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
    bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    // A file that grew while it was read.
    if (bytes.size() > maxBytes) return Failed(FileReadError::TooLarge);
  }
  if (in.bad()) return Failed(FileReadError::ReadFailed);
  return {.bytes = std::move(bytes)};
}

std::string_view FileReadErrorText(FileReadError error) {
  switch (error) {
    case FileReadError::Missing:
      return "no such file";
    case FileReadError::NotRegularFile:
      return "not a regular file";
    case FileReadError::Unreadable:
      return "permission denied or unreadable";
    case FileReadError::ReadFailed:
      return "read error";
    case FileReadError::TooLarge:
      return "too large";
  }
  return "read error";
}

}  // namespace rovane
