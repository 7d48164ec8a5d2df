#include "framework/localization/Localization.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "framework/localization/LanguageFile.h"

namespace rovane {
namespace {

constexpr std::string_view kFileExtension = ".txt";
constexpr std::string_view kTableSource = "language table";
constexpr std::string_view kEscapedNewLine = "\\n";
constexpr std::string_view kUnlistedShowName = "......";

// An empty stored name: the language is never stored; an empty file name: it has no file.
struct LanguageNames {
  SystemLanguage language;
  std::string_view stored;
  std::string_view shown;
  std::string_view file;
};

// ChineseSimplified shares its stored name with Chinese, so it comes back as Chinese at the next
// start.
constexpr std::array<LanguageNames, 7> kNames = {{
    {SystemLanguage::Chinese, "Chinese", "简体中文", "Chinese"},
    {SystemLanguage::ChineseSimplified, "Chinese", kUnlistedShowName, ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "繁體中文", "ChineseT"},
    {SystemLanguage::English, "English", "English", "English"},
    {SystemLanguage::Spanish, "Spanish", kUnlistedShowName, "Spanish"},
    {SystemLanguage::Japanese, "", "日本語", ""},
    {SystemLanguage::Korean, "", "한국어", ""},
}};

// The stored names start-up accepts, compared exactly in this order.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 4> kStoredLanguages = {{
    {"Chinese", SystemLanguage::Chinese},
    {"English", SystemLanguage::English},
    {"ChineseTraditional", SystemLanguage::ChineseTraditional},
    {"Spanish", SystemLanguage::Spanish},
}};

// Gives null for a language without a row, such as Unknown, so callers check before reading a
// name.
const LanguageNames* NamesOf(SystemLanguage language) {
  const auto* found = std::find_if(kNames.begin(), kNames.end(),
                                   [language](const LanguageNames& names) { return names.language == language; });
  return found == kNames.end() ? nullptr : found;
}

std::optional<SystemLanguage> LanguageOfStoredName(std::string_view stored) {
  const auto* found = std::find_if(kStoredLanguages.begin(), kStoredLanguages.end(),
                                   [stored](const auto& entry) { return entry.first == stored; });
  if (found == kStoredLanguages.end()) return std::nullopt;
  return found->second;
}

bool IsChinese(SystemLanguage sl) {
  return sl == SystemLanguage::Chinese || sl == SystemLanguage::ChineseSimplified ||
         sl == SystemLanguage::ChineseTraditional;
}

// The first-launch language for a device language: one of the four the app has texts for.
SystemLanguage StartLanguageOf(SystemLanguage device) {
  switch (device) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
      return SystemLanguage::Chinese;
    case SystemLanguage::ChineseTraditional:
      return SystemLanguage::ChineseTraditional;
    case SystemLanguage::Spanish:
      return SystemLanguage::Spanish;
    // Japanese, Korean and Unknown, among others, start in English.
    default:
      return SystemLanguage::English;
  }
}

}  // namespace

void Localization::Awake() { InitSystemLanguage(); }

std::string Localization::GetString(std::string_view key) const {
  const auto found = curLanguageDic.find(key);
  // A missing key gives empty text here, whereas GetFormatString falls back to the key.
  return found == curLanguageDic.end() ? std::string() : found->second;
}

std::string Localization::GetFormatString(std::string_view key, const std::vector<std::string>& p) const {
  const auto found = curLanguageDic.find(key);
  // A missing key serves as the format itself, so its own placeholders are still filled.
  return CompositeFormat::Format(found == curLanguageDic.end() ? key : std::string_view(found->second), p);
}

void Localization::SetLanguage(SystemLanguage language) {
  // Asking for the current language reloads nothing, so the loaded texts stay as they are.
  if (language == curLanguage) return;
  curLanguage = language;
  // Must come before loading: AddEntry keeps the first text of a key, so old entries would win
  // over new ones. If the loader then finds nothing, the dictionary stays empty.
  curLanguageDic.clear();
  if (languageV2) {
    LoadTable(language);
  } else {
    LoadFile(language);
  }
}

void Localization::UpdateSystemLanguage(SystemLanguage sl) {
  const LanguageNames* names = NamesOf(sl);
  // Japanese and Korean have no stored name, so choosing them leaves the previously stored one in
  // place.
  if (names == nullptr || names->stored.empty()) return;
  runtime().store().SetString(kSystemLanguageKey, names->stored);
}

void Localization::InitSystemLanguage() {
  if (miniGameChannel) return;
  const std::string stored = runtime().store().GetString(kSystemLanguageKey, "");
  const std::optional<SystemLanguage> language =
      StartLanguage(stored, stored.empty() && systemLanguage ? systemLanguage() : SystemLanguage::Unknown);
  if (!language) return;
  if (stored.empty()) UpdateSystemLanguage(*language);
  SetLanguage(*language);
}

std::optional<SystemLanguage> Localization::StartLanguage(std::string_view stored, SystemLanguage device) {
  if (stored.empty()) return StartLanguageOf(device);
  return LanguageOfStoredName(stored);
}

// Maps any language to one of three without storing it. ChineseTraditional becomes Chinese here,
// while StartLanguageOf keeps it apart.
void Localization::InitSystemLanguage(SystemLanguage sl) {
  if (IsChinese(sl)) {
    SetLanguage(SystemLanguage::Chinese);
  } else if (sl == SystemLanguage::Spanish) {
    SetLanguage(SystemLanguage::Spanish);
  } else {
    SetLanguage(SystemLanguage::English);
  }
}

std::string Localization::GetLanguageFileName(SystemLanguage sl) {
  const LanguageNames* names = NamesOf(sl);
  return names == nullptr ? std::string() : std::string(names->file);
}

std::string Localization::GetLanguageShowName(SystemLanguage sl) {
  const LanguageNames* names = NamesOf(sl);
  return std::string(names == nullptr ? kUnlistedShowName : names->shown);
}

// Turns each backslash followed by "n" into a real line feed, so the four characters a\nb become
// three. Other characters, spaces at the ends included, are copied as they are.
std::string Localization::NewLineTrim(std::string_view str) {
  std::string out;
  out.reserve(str.size());
  while (!str.empty()) {
    if (str.starts_with(kEscapedNewLine)) {
      out += '\n';
      str.remove_prefix(kEscapedNewLine.size());
    } else {
      out += str.front();
      str.remove_prefix(1);
    }
  }
  return out;
}

void Localization::LoadTable(SystemLanguage language) {
  // A table row has only Chinese and English columns; other languages leave the dictionary empty.
  if (language != SystemLanguage::Chinese && language != SystemLanguage::English) return;
  for (const LanguageTableRow& row : languageDB) {
    AddEntry(row.key, language == SystemLanguage::Chinese ? row.chinese : row.english, kTableSource);
  }
}

void Localization::LoadFile(SystemLanguage language) {
  const std::string name = GetLanguageFileName(language);
  // The file name must also be listed in `languages`; otherwise nothing is loaded or logged.
  if (name.empty() || std::find(languages.begin(), languages.end(), name) == languages.end()) return;
  const std::string path = languageFolder + "/" + name + std::string(kFileExtension);
  const std::optional<std::string> content = runtime().resources().LoadText(path);
  // A failed read and an empty file both stop here, and the message tells them apart.
  if (!content || content->empty()) {
    const std::string file = (runtime().resources().Root() / path).string();
    Log::Error("Localization: the language file " + file + (content ? " is empty" : " is missing or unreadable"));
    return;
  }
  for (const LanguageFile::Entry& entry : LanguageFile::Parse(*content)) AddEntry(entry.key, entry.text, path);
}

void Localization::AddEntry(const std::string& key, std::string_view text, std::string_view source) {
  // try_emplace leaves an existing entry alone and reports false, which leads to the error below.
  if (curLanguageDic.try_emplace(key, NewLineTrim(text)).second) return;
  Log::Error(std::string(source) + ": key \"" + key + "\" is defined again; its first text is kept");
}

}  // namespace rovane
