/*
 * Checks, with one table, which SystemLanguage a locale string gives once SystemLocale::Parse has
 * split it.
 */
#include "framework/localization/SystemLanguage.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

TEST(SystemLanguageTest, MapsDesktopLocalesOntoDeviceLanguages) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // For zh a script outranks the region: zh_HK is Traditional but zh-Hans-HK Simplified, and
  // zh_CN@Hant Traditional. With neither, zh stays plain Chinese. An encoding or @euro changes
  // nothing, and nl, C and the empty string give Unknown.
  const Case cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh", SystemLanguage::Chinese},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh_MO", SystemLanguage::ChineseTraditional},
      {"zh_CN@Hant", SystemLanguage::ChineseTraditional},
      {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
      {"en_GB.UTF-8", SystemLanguage::English},
      {"es_MX", SystemLanguage::Spanish},
      {"ja_JP", SystemLanguage::Japanese},
      {"ko_KR", SystemLanguage::Korean},
      {"de_DE@euro", SystemLanguage::German},
      {"fr_CA", SystemLanguage::French},
      {"nl_NL", SystemLanguage::Unknown},
      {"C.UTF-8", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemLanguageOf(SystemLocale::Parse(c.locale)), c.language) << c.locale;
}

}  // namespace
}  // namespace rovane
