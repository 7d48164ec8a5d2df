#pragma once

#include <string>

namespace rovane {

// One row of the language table as the localization reads it: the scene fills these from the game's
// table, which the framework cannot see.
struct LanguageTableRow {
  std::string key;
  std::string chinese;
  std::string english;
};

}  // namespace rovane
