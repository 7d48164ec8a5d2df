/*
 * Success is judged by `failure` ending up empty, so entries that Dump returned are printed even
 * when it fails.
 */
#include "app/StoreDump.h"

#include "engine/store/SettingsStore.h"

namespace rovane {

bool StoreDump::Print(const SettingsStore& store, std::ostream& out, std::string& failure) {
  for (const SettingsStore::Entry& entry : store.Dump(&failure)) {
    out << entry.key << '\t' << SettingsStore::TypeName(entry.type) << '\t' << entry.value << '\n';
  }
  return failure.empty();
}

}  // namespace rovane
