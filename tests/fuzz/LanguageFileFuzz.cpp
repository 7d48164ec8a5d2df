// The reader of the language files: both sides of every entry come back trimmed, no entry spans two
// lines, and the entries written out again one a line read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/LanguageFile.h"
#include "fuzz/FuzzCheck.h"

namespace {

bool IsTrimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  return text.empty() ||
         (kSpace.find(text.front()) == std::string_view::npos && kSpace.find(text.back()) == std::string_view::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const std::vector<rovane::LanguageFile::Entry> entries = rovane::LanguageFile::Parse(content);
  for (const rovane::LanguageFile::Entry& entry : entries) {
    ROVANE_FUZZ_CHECK(IsTrimmed(entry.key) && IsTrimmed(entry.text));
    ROVANE_FUZZ_CHECK(entry.key.find('\n') == std::string::npos && entry.text.find('\n') == std::string::npos);
  }
  // The first line stays empty, so a byte-order mark that began a key is not taken for the file's.
  std::string written = "\n";
  for (const rovane::LanguageFile::Entry& entry : entries) written += entry.key + " = " + entry.text + "\n";
  ROVANE_FUZZ_CHECK(rovane::LanguageFile::Parse(written) == entries);
  return 0;
}
