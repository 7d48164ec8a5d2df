#pragma once

#include <string_view>

#include "game/base/BigNumber.h"

namespace rovane {

class SettingsStore;

// An amount kept in the settings store: written so that it reads back as the very same value, and
// read with an error line naming the key and the text when the text is not an amount.
class StoredAmount {
 public:
  // An unreadable text gives zero, as it always has; the error line is what is new.
  static BigNumber Load(const SettingsStore& store, std::string_view key, std::string_view defaultText);
  static void Save(SettingsStore& store, std::string_view key, const BigNumber& amount);
};

}  // namespace rovane
