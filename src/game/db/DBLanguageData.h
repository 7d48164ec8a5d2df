#pragma once

#include <string>

namespace rovane {

// One localized text of the language table.
struct DBLanguageData {
  std::string key;
  std::string chinese;
  std::string english;
};

}  // namespace rovane
