#pragma once

#include <string_view>

namespace rovane {

class SettingsStore;
class StoredValueRules;

// The format of the profile's keys, stored under "profileFormat", and the converter steps that
// bring a profile of an older format to this one, one step per format, in order. A profile
// written before the key existed is of format 0.
class ProfileFormat {
 public:
  static constexpr std::string_view kKey = "profileFormat";
  static constexpr int kVersion = 1;

  // Runs the steps from the stored format up to kVersion and records it, in one batch. A profile
  // of a newer format is left as it is (its values are still held to the rules as they stand).
  static void Convert(SettingsStore& store, const StoredValueRules& rules);
};

}  // namespace rovane
