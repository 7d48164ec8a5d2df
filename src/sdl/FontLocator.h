#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/FontFace.h"

namespace rovane {

// Finds installed fonts through fontconfig.
class FontLocator {
 public:
  static constexpr const char* kChinesePattern = "sans-serif:lang=zh-cn";
  // The Debian package that gives the game a font for both Chinese scripts.
  static constexpr const char* kChineseFontPackage = "fonts-wqy-microhei";

  // The best match for a fontconfig `pattern`, provided it has a glyph for every code point of
  // `required`: fontconfig always answers with some font, so coverage is what tells a real match.
  static std::optional<FontFace> Find(std::string_view pattern, std::u32string_view required, std::string& error);
  // A sans-serif face covering simplified and traditional Chinese; the error names the package to install.
  static std::optional<FontFace> FindChinese(std::string& error);
};

}  // namespace rovane
