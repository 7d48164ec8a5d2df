#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rovane {

// The line format of the language files: UTF-8, one "key = text" entry per line, split at the first
// equals sign, both sides trimmed; lines without one (blank lines, comments) are skipped. Texts are
// returned as written, "\n" escapes included.
class LanguageFile {
 public:
  struct Entry {
    std::string key;
    std::string text;
    bool operator==(const Entry&) const = default;
  };

  // Every entry in file order, repeated keys included.
  static std::vector<Entry> Parse(std::string_view content);
};

}  // namespace rovane
