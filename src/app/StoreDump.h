#pragma once

#include <ostream>
#include <string>

namespace rovane {

class SettingsStore;

// Prints every stored value as key<TAB>type<TAB>value, sorted by key.
class StoreDump {
 public:
  // False, with `failure` saying why, when not every entry could be read.
  static bool Print(const SettingsStore& store, std::ostream& out, std::string& failure);
};

}  // namespace rovane
