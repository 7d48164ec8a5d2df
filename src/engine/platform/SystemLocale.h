#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rovane {

// The desktop user's interface language as the locale environment names it, split into its ISO
// parts so that the layers above map it onto the languages they know.
class SystemLocale {
 public:
  // A variable's value, nullopt when it is not set.
  using EnvironmentReader = std::function<std::optional<std::string>(std::string_view name)>;

  // Lower-case ISO 639 code ("zh", "en"); empty for the "C" and "POSIX" locales or when none is set.
  std::string language;
  // Upper-case ISO 3166 region ("TW"), or empty.
  std::string territory;
  // Title-case ISO 15924 script ("Hant") from a "@Hant" modifier or a "zh-Hant" subtag, or empty.
  std::string script;

  bool operator==(const SystemLocale&) const = default;

  // The messages locale as the C library resolves it: LC_ALL, else LC_MESSAGES, else LANG, the first
  // one that is set and not empty.
  static SystemLocale FromEnvironment(const EnvironmentReader& read = ProcessEnvironment);
  // A POSIX name language[_territory][.codeset][@modifier] ("zh_TW.UTF-8", "zh_CN@Hant"); the
  // BCP 47 form with hyphens ("zh-Hant-TW") reads the same way.
  static SystemLocale Parse(std::string_view name);
  static std::optional<std::string> ProcessEnvironment(std::string_view name);
};

}  // namespace rovane
