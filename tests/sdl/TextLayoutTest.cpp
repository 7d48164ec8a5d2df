#include "sdl/TextLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sdl/FontLocator.h"
#include "sdl/FontSet.h"

namespace rovane {
namespace {

constexpr int kSize = 20;
// The same style goes to the parser and to the layout; its size and false flag match the font that
// LineSkip() asks for.
const RichText::Style kBase{kSize, Color{}, false};

// Lays texts out in the installed Chinese font, measured as SDL2_ttf draws it.
class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The assertions here are fatal, and GoogleTest skips the test body after a fatal failure in
    // SetUp, so the helpers may dereference fonts_ unchecked.
    std::string error;
    const auto face = FontLocator::FindChinese(error);
    ASSERT_TRUE(face) << error;
    fonts_ = FontSet::Open(*face, error);
    ASSERT_NE(fonts_, nullptr) << error;
  }

  TextLayout Lay(const std::string& text, int wrapWidth, TextLayout::Align align = TextLayout::Align::Left) {
    return TextLayout::Build(RichText::Parse(text, kBase, true, 1.0f), kBase, *fonts_, wrapWidth, align);
  }
  int Width(const std::string& text) { return Lay(text, 0).width; }
  int LineSkip() { return TTF_FontLineSkip(fonts_->Get(kSize, false)); }
  // The text of each line, top to bottom.
  static std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::map<int, std::string> lines;
    for (const auto& run : layout.runs) lines[run.y] += run.text;
    std::vector<std::string> texts;
    for (const auto& [top, text] : lines) texts.push_back(text);
    return texts;
  }
  static std::set<int> LineTops(const TextLayout& layout) {
    std::set<int> tops;
    for (const auto& run : layout.runs) tops.insert(run.y);
    return tops;
  }

  std::unique_ptr<FontSet> fonts_;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndBetweenChineseCharacters) {
  // Two pixels of slack let the first two words fit for certain but leave no room for the third.
  // The space at the break belongs to neither run.
  const TextLayout words = Lay("alpha beta gamma", Width("alpha beta") + 2);
  ASSERT_EQ(words.runs.size(), 2u);
  EXPECT_EQ(words.runs[0].text, "alpha beta");
  EXPECT_EQ(words.runs[1].text, "gamma");
  EXPECT_EQ(words.height, 2 * LineSkip());

  // Chinese has no spaces: any two characters may part.
  const TextLayout chinese = Lay("升级金币钻石", Width("升级金") + 2);
  ASSERT_EQ(chinese.runs.size(), 2u);
  EXPECT_EQ(chinese.runs[0].text, "升级金");
  EXPECT_EQ(chinese.runs[1].text, "币钻石");

  // A word longer than the width stays whole on its own line; no width means no wrapping.
  EXPECT_EQ(Lay("incomprehensibilities", Width("in")).runs.size(), 1u);
  EXPECT_EQ(Lay("alpha beta gamma", 0).runs.size(), 1u);
}

// Chinese punctuation never parts from its character: a closing mark never starts a line and an
// opening mark never ends one; the character before a closing mark goes down with it.
TEST_F(TextLayoutTest, PunctuationStaysWithItsCharacterAtABreak) {
  struct Case {
    const char* name;
    std::string text;
    std::string fitting;  // what one line is made just wide enough for
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {"comma at the break", "升级金，币钻石", "升级金", {"升级", "金，币", "钻石"}},
      {"full stop at the break", "升级金。币钻石", "升级金", {"升级", "金。币", "钻石"}},
      {"two in a row", "升级金。」币钻石", "升级金", {"升级", "金。」", "币钻石"}},
      {"ASCII kin", "升级金!币钻石", "升级金", {"升级", "金!币", "钻石"}},
      {"opening mark at the line end", "升级（金币钻石", "升级（", {"升级", "（金币", "钻石"}},
      {"ASCII opening mark at the line end", "升级金(币钻石", "升级金(", {"升级金", "(币钻石"}},
      {"closing mark in the next span", "升级<b>金</b>，币钻石", "升级金", {"升级", "金，币", "钻石"}},
      {"opening mark ends a span", "升级<b>（</b>金币钻石", "升级（", {"升级", "（金币", "钻石"}},
      {"Latin unchanged", "alpha, beta (gamma) delta.", "alpha, beta (gamma)", {"alpha, beta (gamma)", "delta."}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineTexts(Lay(c.text, Width(c.fitting) + 2)), c.lines) << c.name;
  }
}

TEST_F(TextLayoutTest, AlignsEachLineInTheBlock) {
  const std::string text = "wide line here\nshort";
  const int wide = Width("wide line here");
  const int narrow = Width("short");
  // The block is as wide as its longest line, and the short line gets the rest as its offset:
  // widths of 100 and 40 would give x = 0, 30 and 60.
  for (const auto& [align, shortX] :
       {std::pair{TextLayout::Align::Left, 0}, std::pair{TextLayout::Align::Center, (wide - narrow) / 2},
        std::pair{TextLayout::Align::Right, wide - narrow}}) {
    const TextLayout layout = Lay(text, 0, align);
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_EQ(layout.width, wide);
    EXPECT_EQ(layout.runs[0].x, 0);
    EXPECT_EQ(layout.runs[1].x, shortX) << static_cast<int>(align);
  }
  // Trailing spaces of a wrapped line do not push it off centre.
  const TextLayout centred = Lay("ab cd", Width("ab "), TextLayout::Align::Center);
  // The width has room for "ab" with its space but not for "cd"; the run must come back without
  // that space.
  ASSERT_EQ(centred.runs.size(), 2u);
  EXPECT_EQ(centred.runs[0].text, "ab");
}

TEST_F(TextLayoutTest, SpansOfOneLineShareABaselineAndEmptyLinesTakeRoom) {
  const TextLayout mixed = Lay("<size=40>Big</size>small", 0);
  ASSERT_EQ(mixed.runs.size(), 2u);
  // One face serves every size: each size's metrics are read while it is set.
  const int bigAscent = TTF_FontAscent(fonts_->Get(40, false));
  const int bigSkip = TTF_FontLineSkip(fonts_->Get(40, false));
  const int smallAscent = TTF_FontAscent(fonts_->Get(kSize, false));
  EXPECT_EQ(mixed.runs[0].y, 0);
  EXPECT_EQ(mixed.runs[0].y + bigAscent, mixed.runs[1].y + smallAscent);
  EXPECT_EQ(mixed.runs[1].x, Width("<size=40>Big</size>"));
  EXPECT_EQ(mixed.height, bigSkip);

  const TextLayout gap = Lay("a\n\nb", 0);
  EXPECT_EQ(LineTops(gap), (std::set<int>{0, 2 * LineSkip()}));
  EXPECT_EQ(gap.height, 3 * LineSkip());
}

}  // namespace
}  // namespace rovane
