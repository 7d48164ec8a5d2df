/*
 * Checks how the system's language is worked out: a locale name is split into language, territory
 * and script, and the name comes from the first environment variable that counts. The lookup is
 * passed in as a function, so the order of variables is tested with plain maps, and only the last
 * test touches the real environment.
 */
#include "engine/platform/SystemLocale.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <ostream>
#include <string>

namespace rovane {

// Kept outside the unnamed namespace, next to SystemLocale, so that GoogleTest finds it by
// argument lookup and prints readable failures.
void PrintTo(const SystemLocale& locale, std::ostream* out) {
  *out << '{' << locale.language << ',' << locale.territory << ',' << locale.script << '}';
}

namespace {

TEST(SystemLocaleTest, SplitsPosixAndHyphenatedNamesIntoIsoParts) {
  struct Case {
    const char* name;
    SystemLocale locale;
  };
  // Letter case is normalised, so EN_us gives en and US. Of the modifiers after @, Hant is kept as
  // a script while euro and latin are dropped. Neutral, empty or unsuitable names give an empty
  // locale.
  const Case cases[] = {
      {"zh_CN.UTF-8", {"zh", "CN", ""}},
      {"zh_TW", {"zh", "TW", ""}},
      {"zh_CN.UTF-8@Hant", {"zh", "CN", "Hant"}},
      {"zh-Hant-HK", {"zh", "HK", "Hant"}},
      {"zh", {"zh", "", ""}},
      {"EN_us.utf8", {"en", "US", ""}},
      {"es_419", {"es", "419", ""}},
      {"de_DE@euro", {"de", "DE", ""}},
      {"sr_RS@latin", {"sr", "RS", ""}},
      {"C", {}},
      {"POSIX", {}},
      {"C.UTF-8", {}},
      {"", {}},
      {"chinese", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemLocale::Parse(c.name), c.locale) << c.name;
}

TEST(SystemLocaleTest, TakesTheFirstOfLcAllLcMessagesAndLangThatIsSetAndNotEmpty) {
  using Environment = std::map<std::string, std::string, std::less<>>;
  struct Case {
    Environment environment;
    const char* language;
  };
  const Case cases[] = {
      {{{"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "es_ES"}}, "fr"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "es_ES"}}, "de"},
      {{{"LANG", "es_ES.UTF-8"}}, "es"},
      // A neutral locale that is set still decides: the desktop asked for no language.
      {{{"LC_ALL", "C"}, {"LANG", "zh_CN.UTF-8"}}, ""},
      {{{"LC_CTYPE", "zh_CN.UTF-8"}}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    const SystemLocale locale =
        SystemLocale::FromEnvironment([&c](std::string_view name) -> std::optional<std::string> {
          const auto found = c.environment.find(name);
          // A variable that is not set gives nullopt, while one set to nothing gives an empty
          // string; both must be passed over.
          if (found == c.environment.end()) return std::nullopt;
          return found->second;
        });
    EXPECT_EQ(locale.language, c.language) << (c.environment.empty() ? "(empty)" : c.environment.begin()->second);
  }
}

TEST(SystemLocaleTest, ProcessEnvironmentReadsTheRealVariables) {
  // A name of the test's own, so the real locale variables stay untouched.
  constexpr const char* kVariable = "ROVANE_SYSTEM_LOCALE_TEST";
  ::setenv(kVariable, "ko_KR.UTF-8", 1);
  EXPECT_EQ(SystemLocale::ProcessEnvironment(kVariable), "ko_KR.UTF-8");
  ::unsetenv(kVariable);
  EXPECT_EQ(SystemLocale::ProcessEnvironment(kVariable), std::nullopt);
}

}  // namespace
}  // namespace rovane
