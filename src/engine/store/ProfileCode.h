#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SettingsStore.h"

namespace rovane {

// The text form of a saved profile that a player copies between installs:
// "rovane-profile:<version>:<base64 of the entries>:<SHA-256 of what comes before it>", one line
// with no spaces, so that it survives a clipboard, a chat message or a text file. The checksum
// catches a changed or missing character; the prefix tells another game's code from ours.
class ProfileCode {
 public:
  static constexpr std::string_view kPrefix = "rovane-profile";
  static constexpr int kVersion = 1;
  // Far above any profile; a longer text is refused before it is read.
  static constexpr std::size_t kMaxLength = std::size_t{1} << 20;

  static std::string Encode(const std::vector<SettingsStore::Entry>& entries);
  // The entries of a sound code of this version or an older one; nullopt and `error` (one line
  // saying what is wrong with the code) otherwise. White space around the code is ignored.
  static std::optional<std::vector<SettingsStore::Entry>> Decode(std::string_view code, std::string& error);
};

}  // namespace rovane
