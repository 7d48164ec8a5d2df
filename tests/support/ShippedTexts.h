#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/resources/Resources.h"
#include "framework/localization/LanguageFile.h"
#include "framework/localization/Localization.h"

namespace rovane {

// Puts the shipped texts of `language` into the localization, as the game loads them at start.
inline void UseShippedTexts(SystemLanguage language) {
  Localization& texts = Localization::Instance();
  texts.curLanguage = language;
  texts.curLanguageDic.clear();
  const Resources resources(ROVANE_DATA_DIR);
  const std::optional<std::string> content =
      resources.LoadText("lang/" + Localization::GetLanguageFileName(language) + ".txt");
  ASSERT_TRUE(content.has_value()) << Localization::GetLanguageFileName(language);
  for (const LanguageFile::Entry& entry : LanguageFile::Parse(*content))
    texts.curLanguageDic.emplace(entry.key, Localization::NewLineTrim(entry.text));
}

}  // namespace rovane
