/*
 * Copies the text byte by byte, replacing control characters with visible escapes.
 */
#include "engine/text/OneLine.h"

namespace rovane {

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr unsigned kNibble = 4;
constexpr unsigned kNibbleMask = 0xf;

}  // namespace

std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    // Unsigned, because a plain char may be negative: a UTF-8 byte such as 0xc3 would otherwise
    // count as below 0x20 and be escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if ((byte < kFirstPrintable && c != '\t') || byte == kDelete) {
      line += "\\x";
      line += kHexDigits[byte >> kNibble];
      line += kHexDigits[byte & kNibbleMask];
    } else {
      line += c;
    }
  }
  return line;
}

}  // namespace rovane
