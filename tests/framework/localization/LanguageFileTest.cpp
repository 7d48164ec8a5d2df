/*
 * Checks how language file text is split into key and text entries, including which lines are
 * dropped and what is trimmed.
 */
#include "framework/localization/LanguageFile.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

using Entries = std::vector<LanguageFile::Entry>;

TEST(LanguageFileTest, ReadsOneEntryPerLineSplitAtTheFirstEqualsSign) {
  struct Case {
    const char* content;
    Entries entries;
  };
  // The doubled backslash is a literal backslash and n, which the parser keeps as two characters.
  // A leading UTF-8 byte order mark must not become part of the first key.
  const Case cases[] = {
      {"count = {0}\\nitems", {{"count", "{0}\\nitems"}}},
      {"formula = a=b", {{"formula", "a=b"}}},
      {"  spaced key \t=  value  ", {{"spaced key", "value"}}},
      {"windows = text\r\n", {{"windows", "text"}}},
      {"empty =", {{"empty", ""}}},
      {"no equals sign here", {}},
      {"# a comment\n\n\r\n", {}},
      {"\xEF\xBB\xBF"
       "first = 1",
       {{"first", "1"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageFile::Parse(c.content), c.entries) << c.content;
}

TEST(LanguageFileTest, KeepsFileOrderAndRepeatedKeys) {
  const Entries expected = {{"b", "2"}, {"a", "1"}, {"b", "3"}};
  EXPECT_EQ(LanguageFile::Parse("b = 2\r\nskipped\r\na = 1\nb = 3"), expected);
}

}  // namespace
}  // namespace rovane
