#include "framework/localization/LanguageFile.h"

#include "engine/text/Trim.h"

namespace rovane {
namespace {

// Lines are already cut at their line feeds; a CR left by a CRLF file is trimmed with the rest.
constexpr std::string_view kLineSpace = " \t\r\v\f";
// Editors on Windows like to start UTF-8 files with a byte-order mark; it is not part of the first key.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::vector<LanguageFile::Entry> LanguageFile::Parse(std::string_view content) {
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
  std::vector<Entry> entries;
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    const std::string_view line = content.substr(0, end);
    content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, equals), kLineSpace);
    const std::string_view text = Trim(line.substr(equals + 1), kLineSpace);
    entries.push_back({std::string(key), std::string(text)});
  }
  return entries;
}

}  // namespace rovane
