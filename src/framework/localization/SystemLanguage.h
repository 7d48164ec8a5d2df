#pragma once

#include "engine/platform/SystemLocale.h"

namespace rovane {

// The device languages the app tells apart. Chinese is what a device reports without saying which
// script; the two scripts come separately.
enum class SystemLanguage {
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  English,
  Spanish,
  Japanese,
  Korean,
  German,
  French,
  Italian,
  Portuguese,
  Russian,
  Unknown,
};

// The language a desktop locale names: Traditional for Taiwan, Hong Kong, Macao or the Hant script,
// Simplified for mainland China, Singapore, Malaysia or the Hans script, plain Chinese for "zh" alone.
// Unknown for no locale or a language not listed above.
SystemLanguage SystemLanguageOf(const SystemLocale& locale);

}  // namespace rovane
