/*
 * Checks that OneLine writes line feeds, carriage returns and other control characters as
 * backslash escapes while tabs and UTF-8 text pass unchanged; the explicit length 7 keeps the NUL
 * inside its string.
 */
#include "engine/text/OneLine.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

TEST(OneLineTest, WritesLineBreaksAndControlCharactersAsEscapes) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain text", "plain text"},
      {"saw 'fa\n'", "saw 'fa\\n'"},
      {"a\r\nb", "a\\r\\nb"},
      {"tab\tkept", "tab\tkept"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"\x1b[1m\x7f", "\\x1b[1m\\x7f"},
      {"中文 ok", "中文 ok"},
      {"", ""},
  };
  for (const auto& [text, line] : cases) EXPECT_EQ(OneLine(text), line) << line;
}

}  // namespace
}  // namespace rovane
