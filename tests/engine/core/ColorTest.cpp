/*
 * Checks the parsing of HTML hex colours, through a table of texts, and the mixing of two colours.
 * A row that must fail still carries an expected colour, because a failed parse overwrites the
 * output.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

#include <string>

namespace rovane {
namespace {

constexpr float kByte = 255.0f;

struct ParseCase {
  std::string text;
  bool parses;
  Color expected;
};

class HtmlColorTest : public testing::TestWithParam<ParseCase> {};

TEST_P(HtmlColorTest, ParsesTheHexFormsAndClearsOnFailure) {
  const ParseCase& c = GetParam();
  // No row expects 0.5 in any channel, so a parse that leaves the output untouched fails the test.
  Color out{0.5f, 0.5f, 0.5f, 0.5f};
  EXPECT_EQ(Color::TryParseHtmlString(c.text, out), c.parses);
  EXPECT_FLOAT_EQ(out.r, c.expected.r);
  EXPECT_FLOAT_EQ(out.g, c.expected.g);
  EXPECT_FLOAT_EQ(out.b, c.expected.b);
  EXPECT_FLOAT_EQ(out.a, c.expected.a);
}

// Alpha is zero too, which sets a failed parse apart from opaque black.
const Color kCleared{0.0f, 0.0f, 0.0f, 0.0f};

// Three digits are each doubled, so "#f80" reads as "#ff8800" and its green is 0x88 / 255. Three
// and six digits give alpha 1; eight carry alpha in the last pair.
INSTANTIATE_TEST_SUITE_P(
    Forms, HtmlColorTest,
    testing::Values(ParseCase{"#FFF", true, Color{}}, ParseCase{"#f80", true, Color{1.0f, 0x88 / kByte, 0.0f, 1.0f}},
                    ParseCase{"#FF8000", true, Color{1.0f, 0x80 / kByte, 0.0f, 1.0f}},
                    ParseCase{"#aAbBcC", true, Color{0xAA / kByte, 0xBB / kByte, 0xCC / kByte, 1.0f}},
                    ParseCase{"#00ff0080", true, Color{0.0f, 1.0f, 0.0f, 0x80 / kByte}},
                    ParseCase{"#12345678", true, Color{0x12 / kByte, 0x34 / kByte, 0x56 / kByte, 0x78 / kByte}},
                    ParseCase{"", false, kCleared}, ParseCase{"#", false, kCleared},
                    ParseCase{"FFFFFF", false, kCleared}, ParseCase{"#FF", false, kCleared},
                    ParseCase{"#FFFF", false, kCleared}, ParseCase{"#12345", false, kCleared},
                    ParseCase{"#1234567", false, kCleared}, ParseCase{"#123456789", false, kCleared},
                    ParseCase{"#GG0000", false, kCleared}, ParseCase{"#00000g", false, kCleared},
                    ParseCase{"# FFFFF", false, kCleared}, ParseCase{"red", false, kCleared}));

TEST(ColorTest, LerpMixesEachChannelAndClampsOvershoot) {
  const Color from{0.0f, 1.0f, 0.2f, 1.0f};
  const Color to{1.0f, 0.0f, 0.6f, 0.0f};
  const Color mid = Color::Lerp(from, to, 0.5f);
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.g, 0.5f);
  // 0.2 + (0.6 - 0.2) * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(mid.b, 0.4f);
  EXPECT_FLOAT_EQ(mid.a, 0.5f);
  EXPECT_EQ(Color::Lerp(from, to, 1.5f), to);
  EXPECT_EQ(Color::Lerp(from, to, -0.5f), from);
}

}  // namespace
}  // namespace rovane
