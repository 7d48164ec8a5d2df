#include "engine/text/Trim.h"

#include <gtest/gtest.h>

#include <string_view>

namespace rovane {
namespace {

struct TrimCase {
  std::string_view text;
  std::string_view characters;
  std::string_view trimmed;
};

// One group per character set the game trims with: the C white space (the default), XML and save
// text white space, the spaces and tabs of table cells, and language-file lines, already split at
// their line feeds.
TEST(TrimTest, StripsExactlyTheGivenCharactersFromBothEnds) {
  const TrimCase cases[] = {
      {" \t\n\v\f\rgold 12\r\f\v\n\t ", kWhitespace, "gold 12"},
      {"", kWhitespace, ""},
      {" \t\n\v\f\r", kWhitespace, ""},
      {"x", kWhitespace, "x"},
      {"\r\n12 \n", " \t\r\n", "12"},
      {"\v12\v", " \t\r\n", "\v12\v"},
      {" \r\n\t", " \t\r\n", ""},
      {"\t 7 ;8 \t", " \t", "7 ;8"},
      {"\r7\n", " \t", "\r7\n"},
      {"", " \t", ""},
      {" \t\r\v\fkey \f\v\r\t ", " \t\r\v\f", "key"},
      {"\nkey\n", " \t\r\v\f", "\nkey\n"},
      {"\t\r\v\f ", " \t\r\v\f", ""},
  };
  for (const TrimCase& c : cases) {
    EXPECT_EQ(Trim(c.text, c.characters), c.trimmed) << '"' << c.text << "\" with \"" << c.characters << '"';
  }
}

TEST(TrimTest, DefaultsToTheCWhiteSpace) { EXPECT_EQ(Trim("\v\f 5 \r\n"), "5"); }

// Callers trim a view in place (`tag = Trim(tag)`) and keep reading after it, which needs the
// result to point into the text, not into a copy.
TEST(TrimTest, ReturnsAViewIntoTheText) {
  const std::string_view text = "  ab  ";
  const std::string_view trimmed = Trim(text);
  EXPECT_EQ(trimmed.data(), text.data() + 2);
  EXPECT_EQ(trimmed.size(), 2u);
}

}  // namespace
}  // namespace rovane
