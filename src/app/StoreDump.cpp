#include "app/StoreDump.h"

#include "engine/store/SettingsStore.h"

namespace rovane {

void StoreDump::Print(const SettingsStore& store, std::ostream& out) {
  for (const SettingsStore::Entry& entry : store.Dump()) {
    out << entry.key << '\t' << SettingsStore::TypeName(entry.type) << '\t' << entry.value << '\n';
  }
}

}  // namespace rovane
