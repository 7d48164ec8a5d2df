/*
 * Asks fontconfig for the best match to a pattern, then accepts it only if its character set holds
 * each required code point. Find does the matching and reports failures through its error string;
 * FindChinese calls it with a fixed pattern and sample and adds an install hint.
 */
#include "sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace rovane {

namespace {

// Common glyphs of both scripts: a font that has these is taken to cover the game's texts.
constexpr std::u32string_view kChineseSample = U"中文金币钻石升级鑽體驗";

// Lets unique_ptr release fontconfig's objects on each return path of Find.
struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* AsFc(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

// Stops at the first missing code point. A font without a character set fails, even when nothing
// is required. The set still belongs to the pattern, so it is not freed here.
bool Covers(const FcPattern& font, std::u32string_view required) {
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(&font, FC_CHARSET, 0, &charset) != FcResultMatch) return false;
  for (const char32_t codePoint : required) {
    if (FcCharSetHasChar(charset, codePoint) == FcFalse) return false;
  }
  return true;
}

}  // namespace

std::optional<FontFace> FontLocator::Find(std::string_view pattern, std::u32string_view required, std::string& error) {
  const std::string name(pattern);
  // A configuration of our own, so nothing global is left behind.
  const ConfigPtr config(FcInitLoadConfigAndFonts());
  const PatternPtr query(FcNameParse(AsFc(name)));
  if (!config || !query) {
    error = "fontconfig cannot read the pattern '" + name + "'";
    return std::nullopt;
  }
  // FcFontMatch expects a query that has been through both substitutions, the configuration's
  // rules first and then the defaults for whatever is still unset.
  FcConfigSubstitute(config.get(), query.get(), FcMatchPattern);
  FcDefaultSubstitute(query.get());
  FcResult result = FcResultNoMatch;
  const PatternPtr match(FcFontMatch(config.get(), query.get(), &result));
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !Covers(*match, required)) {
    error = "no installed font for '" + name + "' has the glyphs needed";
    return std::nullopt;
  }
  // One font file can hold several faces; the index stays 0, the first face, if the match names
  // none.
  int index = 0;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  // The file string belongs to the match, which is freed on return, so the result needs its own
  // copy.
  return FontFace{reinterpret_cast<const char*>(file), index};
}

std::optional<FontFace> FontLocator::FindChinese(std::string& error) {
  std::optional<FontFace> face = Find(kChinesePattern, kChineseSample, error);
  if (!face) error += " (install the Debian package " + std::string(kChineseFontPackage) + ")";
  return face;
}

}  // namespace rovane
