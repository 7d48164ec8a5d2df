#include "sdl/FontLocator.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace rovane {
namespace {

TEST(FontLocatorTest, FindsAnInstalledFontForBothChineseScripts) {
  std::string error;
  const std::optional<FontFace> face = FontLocator::FindChinese(error);
  ASSERT_TRUE(face) << error;
  EXPECT_TRUE(std::filesystem::is_regular_file(face->file)) << face->file;
  EXPECT_GE(face->index, 0);
}

TEST(FontLocatorTest, AMatchWithoutTheGlyphsIsNoMatch) {
  std::string error;
  // Fontconfig still answers with its best font; no font has glyphs in the last private-use plane.
  EXPECT_FALSE(FontLocator::Find("sans-serif", U"a\U0010FFFD", error));
  EXPECT_NE(error.find("sans-serif"), std::string::npos) << error;
}

}  // namespace
}  // namespace rovane
