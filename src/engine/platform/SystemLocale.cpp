/*
 * Derives language, script and territory from the locale variables of the environment. The first
 * variable that is set and not empty decides alone; its value is stripped of modifier and
 * encoding, split into subtags, and each subtag is recognised by its length and kind of
 * characters. Letter case is normalised on the way, and a neutral or malformed name gives an empty
 * locale.
 */
#include "engine/platform/SystemLocale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace rovane {
namespace {

constexpr std::array<std::string_view, 3> kLocaleVariables = {"LC_ALL", "LC_MESSAGES", "LANG"};
constexpr std::array<std::string_view, 2> kNeutralLocales = {"C", "POSIX"};
constexpr std::string_view kSubtagSeparators = "_-";
constexpr std::size_t kMinLanguageLength = 2;
constexpr std::size_t kMaxLanguageLength = 3;
constexpr std::size_t kScriptLength = 4;
constexpr std::size_t kAlphaRegionLength = 2;
constexpr std::size_t kNumericRegionLength = 3;

// The cast matters: the C character tests are undefined for negative values, which a plain char
// may hold.
bool AllOf(std::string_view text, int (*test)(int)) {
  return std::all_of(text.begin(), text.end(), [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

bool IsAlpha(std::string_view text) { return AllOf(text, std::isalpha); }

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string Transformed(std::string_view text, char (*change)(char)) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), change);
  return out;
}

std::string TitleCase(std::string_view text) {
  std::string out = Transformed(text, Lower);
  if (!out.empty()) out.front() = Upper(out.front());
  return out;
}

bool IsLanguage(std::string_view subtag) {
  return subtag.size() >= kMinLanguageLength && subtag.size() <= kMaxLanguageLength && IsAlpha(subtag);
}

bool IsScript(std::string_view subtag) { return subtag.size() == kScriptLength && IsAlpha(subtag); }

// The C library's own modifiers are lower case ("@euro", "@latin"); a script code is written
// title case ("@Hant"), which is the only way to tell "@euro" from a script.
bool IsScriptModifier(std::string_view modifier) {
  // IsScript comes first: its length check guarantees that front() exists.
  return IsScript(modifier) && std::isupper(static_cast<unsigned char>(modifier.front())) != 0;
}

bool IsRegion(std::string_view subtag) {
  return (subtag.size() == kAlphaRegionLength && IsAlpha(subtag)) ||
         (subtag.size() == kNumericRegionLength && AllOf(subtag, std::isdigit));
}

// Cuts `text` at the first `separator` and returns what followed it (empty when there is none).
std::string_view CutAt(std::string_view& text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {};
  const std::string_view rest = text.substr(at + 1);
  text = text.substr(0, at);
  return rest;
}

std::vector<std::string_view> Subtags(std::string_view name) {
  std::vector<std::string_view> subtags;
  for (std::size_t start = 0;;) {
    const std::size_t end = name.find_first_of(kSubtagSeparators, start);
    // With no separator left, `end` is npos and substr clamps the length to the rest of the name.
    // Even an empty name yields one subtag, so the caller may use front().
    subtags.push_back(name.substr(start, end - start));
    if (end == std::string_view::npos) return subtags;
    start = end + 1;
  }
}

void ReadSubtag(std::string_view subtag, SystemLocale& locale) {
  // The first match of each kind wins and anything else is ignored: "zh_Hant_TW" gives script Hant
  // and territory TW, while the last part of "ca_ES_valencia" is dropped.
  if (locale.script.empty() && IsScript(subtag)) {
    locale.script = TitleCase(subtag);
  } else if (locale.territory.empty() && IsRegion(subtag)) {
    locale.territory = Transformed(subtag, Upper);
  }
}

}  // namespace

SystemLocale SystemLocale::FromEnvironment(const EnvironmentReader& read) {
  for (std::string_view variable : kLocaleVariables) {
    const std::optional<std::string> value = read(variable);
    // Later variables are not consulted even if this one parses to nothing: LC_ALL=C hides
    // LANG=fr_FR.
    if (value && !value->empty()) return Parse(*value);
  }
  return {};
}

SystemLocale SystemLocale::Parse(std::string_view name) {
  // Only a script modifier says anything about the language; others are dropped.
  const std::string_view modifier = CutAt(name, '@');
  // Cut after the modifier, which follows the encoding: "de_DE.UTF-8@euro" becomes "de_DE". The
  // other order would discard the modifier along with the encoding.
  CutAt(name, '.');
  // Compared once the encoding is gone, so "C.UTF-8" counts as neutral too.
  if (std::find(kNeutralLocales.begin(), kNeutralLocales.end(), name) != kNeutralLocales.end()) return {};

  const std::vector<std::string_view> subtags = Subtags(name);
  if (!IsLanguage(subtags.front())) return {};
  SystemLocale locale;
  locale.language = Transformed(subtags.front(), Lower);
  std::for_each(subtags.begin() + 1, subtags.end(), [&locale](std::string_view subtag) { ReadSubtag(subtag, locale); });
  // A script among the subtags takes precedence over the modifier.
  if (locale.script.empty() && IsScriptModifier(modifier)) locale.script = TitleCase(modifier);
  return locale;
}

std::optional<std::string> SystemLocale::ProcessEnvironment(std::string_view name) {
  // getenv needs a terminated string, which a string_view does not promise, hence the copy.
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace rovane
