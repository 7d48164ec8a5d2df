/*
 * Checks the rewriting of the root svg tag to a new size. Both tests ask for 64 by 32 and pass 8
 * by 4 as the last two arguments. Results are compared as whole strings, so quotes, spaces and
 * attribute order count too.
 */
#include "sdl/SvgResize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rovane {
namespace {

struct Case {
  const char* name;
  const char* svg;
  const char* expected;
};

TEST(SvgResizeTest, SetsTheRootSizeAndKeepsTheDrawing) {
  const std::vector<Case> cases = {
      {"both set", R"(<svg viewBox="0 0 8 4" width="8" height="4"><rect width="8" height="4"/></svg>)",
       R"(<svg viewBox="0 0 8 4" width="64" height="32"><rect width="8" height="4"/></svg>)"},
      {"single quotes and spaces", "<svg width = '8' height='4' viewBox='0 0 8 4'>",
       "<svg width = '64' height='32' viewBox='0 0 8 4'>"},
      {"no size given", R"(<svg viewBox="0 0 8 4"><g/></svg>)",
       R"(<svg height="32" width="64" viewBox="0 0 8 4"><g/></svg>)"},
      // Without a viewBox a larger size would only crop the drawing.
      {"no viewBox", R"(<svg width="8" height="4"><g/></svg>)",
       R"(<svg viewBox="0 0 8 4" width="64" height="32"><g/></svg>)"},
      {"prolog and other width attributes",
       R"(<?xml version="1.0"?><!-- <svgs> --><svg stroke-width="2" viewBox="0 0 8 4" width="8" height="4">)",
       R"(<?xml version="1.0"?><!-- <svgs> --><svg stroke-width="2" viewBox="0 0 8 4" width="64" height="32">)"},
  };
  for (const Case& c : cases) {
    // The trailing 8 and 4 show only where the input has no viewBox: that case must gain
    // viewBox="0 0 8 4".
    const auto resized = SvgResize::Resized(c.svg, 64, 32, 8, 4);
    // Fatal, because the next line dereferences the result; the name tells which case stopped the
    // loop.
    ASSERT_TRUE(resized) << c.name;
    EXPECT_EQ(*resized, c.expected) << c.name;
  }
}

TEST(SvgResizeTest, RefusesWhatHasNoSvgRoot) {
  // "<svgz" merely begins like the root tag, and the last text never closes its tag.
  for (const char* text : {"", "<html></html>", "<svgz width=\"1\">", "<svg width=\"1\""}) {
    EXPECT_FALSE(SvgResize::Resized(text, 64, 32, 8, 4)) << text;
  }
}

}  // namespace
}  // namespace rovane
