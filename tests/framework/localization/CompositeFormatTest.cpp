/*
 * Checks placeholder filling and number-to-text conversion through tables of inputs and exact
 * results. Good formats must leave the error log empty, while a broken item stays in the output as
 * written and is logged once.
 */
#include "framework/localization/CompositeFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "support/LogLines.h"

namespace rovane {
namespace {

struct FormatCase {
  const char* format;
  std::vector<std::string> args;
  const char* result;
};

TEST(CompositeFormatTest, FillsItemsByIndexWithAlignmentAndBraceEscapes) {
  // A positive width pads on the left and a negative one on the right: "ab" in width 4 gets two
  // spaces. A width below the text's length cuts nothing. In "{{{0}}}" the outer pairs become
  // single braces round the filled item.
  const FormatCase cases[] = {
      {"{0} gold", {"5"}, "5 gold"},
      {"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
      {"no items", {"unused"}, "no items"},
      {"{{0}}", {"x"}, "{0}"},
      {"{{{0}}}", {"x"}, "{x}"},
      {"[{0,4}]", {"ab"}, "[  ab]"},
      {"[{0,-4}]", {"ab"}, "[ab  ]"},
      {"[{0 , 3}]", {"a"}, "[  a]"},
      // Padding counts characters, not bytes.
      {"[{0,3}]", {"金币"}, "[ 金币]"},
      {"[{0,1}]", {"long"}, "[long]"},
      // A format string means nothing to a text argument.
      {"{0:N2}%", {"7"}, "7%"},
  };
  LogLines log;
  for (const FormatCase& c : cases) EXPECT_EQ(CompositeFormat::Format(c.format, c.args), c.result) << c.format;
  EXPECT_TRUE(log.errors.empty());
}

TEST(CompositeFormatTest, KeepsBrokenItemsAsWrittenAndLogsThem) {
  // Spaces are accepted round the comma but not before the index, and a width of 1000000 is
  // refused although it is a number. Good items next to a broken one are still filled.
  const FormatCase cases[] = {
      {"{1} left", {"a"}, "{1} left"},
      {"{x} and {0}", {"a"}, "{x} and a"},
      {"{-1}", {"a"}, "{-1}"},
      {"{}", {}, "{}"},
      {"a}b", {}, "a}b"},
      {"{0} {1", {"a"}, "a {1"},
      {"{0,x}", {"a"}, "{0,x}"},
      {"{ 0}", {"a"}, "{ 0}"},
      {"{0,1000000}", {"a"}, "{0,1000000}"},
  };
  for (const FormatCase& c : cases) {
    // A new log for each case, so the count of one belongs to that format alone.
    LogLines log;
    EXPECT_EQ(CompositeFormat::Format(c.format, c.args), c.result) << c.format;
    ASSERT_EQ(log.errors.size(), 1u) << c.format;
    EXPECT_NE(log.errors.front().find(c.format), std::string::npos) << log.errors.front();
  }
}

TEST(CompositeFormatTest, WritesNumbersAsTheShortestTextThatReadsBack) {
  // 0.0001 stays plain while 0.00001 turns to an exponent, which has at least two digits.
  const std::pair<float, const char*> floats[] = {
      {2.5f, "2.5"},           {0.02f, "0.02"},
      {1.5f, "1.5"},           {15.0f, "15"},
      {100.0f, "100"},         {0.0f, "0"},
      {-2.5f, "-2.5"},         {1.0f / 3.0f, "0.33333334"},
      {1234567.0f, "1234567"}, {12345678.0f, "12345678"},
      {1e7f, "1E+07"},         {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
  };
  for (const auto& [value, text] : floats) EXPECT_EQ(CompositeFormat::ToText(value), text) << text;

  // The sum 0.1 + 0.2 needs all 17 digits to read back as the same double.
  const std::pair<double, const char*> doubles[] = {
      {0.1 + 0.2, "0.30000000000000004"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {1.5e-7, "1.5E-07"},
      {1e100, "1E+100"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const auto& [value, text] : doubles) EXPECT_EQ(CompositeFormat::ToText(value), text) << text;

  EXPECT_EQ(CompositeFormat::ToText(-42), "-42");
  // Beyond what a double holds exactly, so a detour through one would change the digits.
  EXPECT_EQ(CompositeFormat::ToText(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
  EXPECT_EQ(CompositeFormat::ToText("text"), "text");
}

}  // namespace
}  // namespace rovane
