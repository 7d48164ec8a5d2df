#include "sdl/FontLocator.h"

#include <filesystem>
#include <system_error>

namespace rovane {

namespace {

// The browser has no installed fonts: the page's packed data carries one font, the glyphs of the
// language files cut out of a face that covers both Chinese scripts (tools/make_web_font.py).
constexpr const char* kShippedFont = "/fonts/rovane-subset.ttf";

}  // namespace

std::optional<FontFace> FontLocator::Find(std::string_view /*pattern*/, std::u32string_view /*required*/,
                                          std::string& error) {
  std::error_code failure;
  if (!std::filesystem::is_regular_file(kShippedFont, failure)) {
    error = std::string("the page's data has no font at ") + kShippedFont;
    return std::nullopt;
  }
  return FontFace{kShippedFont, 0};
}

std::optional<FontFace> FontLocator::FindChinese(std::string& error) { return Find(kChinesePattern, {}, error); }

}  // namespace rovane
