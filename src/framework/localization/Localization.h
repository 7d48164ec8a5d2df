#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Singleton.h"
#include "framework/localization/CompositeFormat.h"
#include "framework/localization/LanguageTableRow.h"
#include "framework/localization/SystemLanguage.h"

namespace rovane {

// Turns text keys into the player's language. When created it loads the stored language, else the
// system's, from the language files or from the language table; screens then ask for texts by key.
class Localization : public Singleton<Localization> {
 public:
  static constexpr const char* kSystemLanguageKey = "systemLanguage";

  void Awake() override;

  // The text of `key` in the current language; empty when the key is missing.
  std::string GetString(std::string_view key) const;
  // The text of `key` as a composite format over `p`; a missing key is itself the format.
  std::string GetFormatString(std::string_view key, const std::vector<std::string>& p) const;
  template <FormatArgument... Args>
  std::string GetFormatString(std::string_view key, const Args&... args) const {
    return GetFormatString(key, std::vector<std::string>{CompositeFormat::ToText(args)...});
  }

  // Loads `language`'s texts unless it is the current language already.
  void SetLanguage(SystemLanguage language);
  // Stores the player's choice; a language without a stored name leaves the store as it is.
  void UpdateSystemLanguage(SystemLanguage sl);
  // The start-up language: the stored one, else the system's (stored from then on).
  void InitSystemLanguage();
  // Chinese for any Chinese, Spanish for Spanish, else English; nothing is stored.
  void InitSystemLanguage(SystemLanguage sl);

  // The language start-up loads for a stored name (empty: none stored yet) on a device of `device`;
  // nothing for a stored name that is not one of the four.
  static std::optional<SystemLanguage> StartLanguage(std::string_view stored, SystemLanguage device);
  static std::string GetLanguageFileName(SystemLanguage sl);
  static std::string GetLanguageShowName(SystemLanguage sl);
  // Every backslash followed by n becomes a line break.
  static std::string NewLineTrim(std::string_view str);

  // Lets the dictionary be searched with a string_view key without building a string.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  bool languageV2 = false;
  std::vector<LanguageTableRow> languageDB;
  SystemLanguage curLanguage = SystemLanguage::Unknown;
  // The language files this component holds, by name, found as `languageFolder`/<name>.txt.
  std::vector<std::string> languages = {"Chinese", "ChineseT", "English", "Spanish"};
  std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> curLanguageDic;

  std::string languageFolder = "lang";
  // On the mini-game channel nothing is loaded at start; the scene sets it from the store channel.
  bool miniGameChannel = false;
  // The device's language; the desktop locale unless a test or the scene replaces it.
  std::function<SystemLanguage()> systemLanguage = [] { return SystemLanguageOf(SystemLocale::FromEnvironment()); };

 private:
  void LoadTable(SystemLanguage language);
  void LoadFile(SystemLanguage language);
  // Keeps the first text of a repeated key: a data error, logged with where it was found.
  void AddEntry(const std::string& key, std::string_view text, std::string_view source);
};

}  // namespace rovane
