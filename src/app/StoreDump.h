#pragma once

#include <ostream>

namespace rovane {

class SettingsStore;

// Prints every stored value as key<TAB>type<TAB>value, sorted by key.
class StoreDump {
 public:
  static void Print(const SettingsStore& store, std::ostream& out);
};

}  // namespace rovane
