/*
 * Checks the small markup language used for text: Parse turns bold, size, colour and link tags
 * into lines of styled spans, and Linked goes the other way by writing link tags around ranges of
 * a plain string. Anything that is not a valid tag must stay visible as ordinary text. Most tests
 * are tables of inputs compared with whole span lists.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rovane {
namespace {

using Style = RichText::Style;
using Span = RichText::Span;
using Lines = std::vector<RichText::Line>;

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// The alpha matches the hex byte 80 used below, which is 128 of 255.
const Color kHalfGreen{0.0f, 1.0f, 0.0f, 128.0f / 255.0f};
constexpr int kBase = 20;
const Style kPlain{kBase, kWhite, false};

Style With(int size, Color color, bool bold) { return Style{size, color, bold}; }

struct Case {
  const char* name;
  const char* text;
  Lines expected;
};

TEST(RichTextTest, SplitsTextIntoStyledSpansAndLines) {
  const std::vector<Case> cases = {
      {"plain", "gold 100", {{{"gold 100", kPlain}}}},
      {"bold", "a<b>b</b>c", {{{"a", kPlain}, {"b", With(kBase, kWhite, true)}, {"c", kPlain}}}},
      // Sizes are canvas units: scale 0.5 halves them.
      {"size", "<size=60>big</size>", {{{"big", With(30, kWhite, false)}}}},
      {"colour", "<color=#FF0000>red</color>", {{{"red", With(kBase, kRed, false)}}}},
      {"quoted colour with alpha", "<color=\"#00FF0080\">g</color>", {{{"g", With(kBase, kHalfGreen, false)}}}},
      {"nested", "<b><color=#F00>x</color>y</b>", {{{"x", With(kBase, kRed, true)}, {"y", With(kBase, kWhite, true)}}}},
      {"a style goes on past a line break",
       "<color=#F00>a\nb</color>",
       {{{"a", With(kBase, kRed, false)}}, {{"b", With(kBase, kRed, false)}}}},
      {"empty lines stay", "a\n\nb", {{{"a", kPlain}}, {}, {{"b", kPlain}}}},
      {"Chinese", "金币<b>翻倍</b>", {{{"金币", kPlain}, {"翻倍", With(kBase, kWhite, true)}}}},
  };
  // The scale applies to sizes given in tags, not to the base style: 60 becomes 30, while plain
  // text stays at 20.
  for (const Case& c : cases) {
    EXPECT_EQ(RichText::Parse(c.text, kPlain, true, 0.5f), c.expected) << c.name;
  }
}

TEST(RichTextTest, WhatIsNotOneOfOurTagsShowsAsWritten) {
  // Sizes must be positive whole numbers and colours hex digits, and a closing tag needs an open
  // one. A rejected tag leaves the whole text as a single plain span.
  for (const char* text : {"a < b", "<i>x</i>", "<size=big>x", "<size=-3>x", "<size=3.5>x", "<color=red>x",
                           "<color=#GG0000>x", "x</b>", "<size>x", "</size=3>", "<b=1>x", "unclosed <b"}) {
    EXPECT_EQ(RichText::Parse(text, kPlain, true, 1.0f), (Lines{{{text, kPlain}}})) << text;
  }
  // A closing tag must close the innermost open one.
  EXPECT_EQ(RichText::Parse("<b>x</color>", kPlain, true, 1.0f), (Lines{{{"x</color>", With(kBase, kWhite, true)}}}));
}

TEST(RichTextTest, LinksMarkTheirSpansWithTheirNumber) {
  Style linked = With(kBase, kRed, false);
  linked.link = 3;
  EXPECT_EQ(RichText::Parse("a<link=3><color=#F00>b</color></link>c", kPlain, true, 1.0f),
            (Lines{{{"a", kPlain}, {"b", linked}, {"c", kPlain}}}));
  for (const char* text : {"<link=x>b</link>", "<link=-1>b</link>", "<link>b</link>"}) {
    // A malformed link tag is shown as text, so even the first span carries no link.
    EXPECT_EQ(RichText::Parse(text, kPlain, true, 1.0f).front().front().style.link, RichText::kNoLink) << text;
  }
}

TEST(RichTextTest, LinkedWrapsEachValidRangeInItsTags) {
  struct LinkCase {
    const char* name;
    std::vector<RichText::Link> links;
    const char* expected;
  };
  const std::string text = "read 《隐私政策》 now";
  // Offsets and lengths count bytes, not characters: the link starts at 5 and its six characters
  // take three bytes each in UTF-8, 18 in all.
  const std::size_t start = text.find("《");
  const std::size_t length = std::string("《隐私政策》").size();
  // The link number is the index in the list, not the order in the text, so a caller can look the
  // link up again. In the last case, the second range begins inside the first and the fourth runs
  // one byte past the end.
  const std::vector<LinkCase> cases = {
      {"none", {}, "read 《隐私政策》 now"},
      {"one", {{start, length, kRed}}, "read <link=0><color=#FF0000FF>《隐私政策》</color></link> now"},
      {"out of order, numbered by place in the list",
       {{start, length, kRed}, {0, 4, kHalfGreen}},
       "<link=1><color=#00FF0080>read</color></link> <link=0><color=#FF0000FF>《隐私政策》</color></link> now"},
      {"overlapping, empty and past the end are left out",
       {{0, 4, kRed}, {2, 4, kRed}, {5, 0, kRed}, {text.size() - 1, 2, kRed}},
       "<link=0><color=#FF0000FF>read</color></link> 《隐私政策》 now"},
  };
  for (const LinkCase& c : cases) EXPECT_EQ(RichText::Linked(text, c.links), c.expected) << c.name;
}

TEST(RichTextTest, PlainTextKeepsItsTags) {
  // With markup off the tags are kept as text, but a line break still starts a new line.
  const Lines lines = RichText::Parse("<b>x</b>\ny", kPlain, false, 1.0f);
  EXPECT_EQ(lines, (Lines{{{"<b>x</b>", kPlain}}, {{"y", kPlain}}}));
}

}  // namespace
}  // namespace rovane
