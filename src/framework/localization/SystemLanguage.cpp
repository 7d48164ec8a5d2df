/*
 * Maps a desktop locale to one SystemLanguage value. Chinese is split off first, because its
 * result also depends on script and territory; the other codes go through a flat table. Nothing is
 * stored between calls.
 */
#include "framework/localization/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace rovane {
namespace {

constexpr std::string_view kChineseCode = "zh";
constexpr std::string_view kTraditionalScript = "Hant";
constexpr std::string_view kSimplifiedScript = "Hans";
constexpr std::array<std::string_view, 3> kTraditionalRegions = {"TW", "HK", "MO"};
constexpr std::array<std::string_view, 3> kSimplifiedRegions = {"CN", "SG", "MY"};

// Keep the size equal to the number of rows: a spare slot would pair an empty code with Chinese,
// the enum's zero value, and a locale without a language would match it.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 9> kLanguageOfCode = {{
    {"en", SystemLanguage::English},
    {"es", SystemLanguage::Spanish},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"de", SystemLanguage::German},
    {"fr", SystemLanguage::French},
    {"it", SystemLanguage::Italian},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
}};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The script decides over the region: "zh_CN@Hant" is a traditional-script desktop.
SystemLanguage ChineseOf(const SystemLocale& locale) {
  if (locale.script == kTraditionalScript) return SystemLanguage::ChineseTraditional;
  if (locale.script == kSimplifiedScript) return SystemLanguage::ChineseSimplified;
  // Reached only when the script is neither Hant nor Hans: "zh" with territory HK and no script
  // gives ChineseTraditional here.
  if (Contains(kTraditionalRegions, locale.territory)) return SystemLanguage::ChineseTraditional;
  if (Contains(kSimplifiedRegions, locale.territory)) return SystemLanguage::ChineseSimplified;
  return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage SystemLanguageOf(const SystemLocale& locale) {
  if (locale.language == kChineseCode) return ChineseOf(locale);
  const auto* found = std::find_if(kLanguageOfCode.begin(), kLanguageOfCode.end(),
                                   [&locale](const auto& entry) { return entry.first == locale.language; });
  // The comparison is exact, so "EN" misses the "en" row and gives Unknown.
  return found == kLanguageOfCode.end() ? SystemLanguage::Unknown : found->second;
}

}  // namespace rovane
