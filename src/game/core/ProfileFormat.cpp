#include "game/core/ProfileFormat.h"

#include <array>
#include <string>

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/core/StoredValueRules.h"

namespace rovane {
namespace {

// Format 0 to 1: the keys stay as they are; format 1 promises every value within the rules, which
// builds before the rules did not (an int stored as text, a negative stone count).
void ToFormat1(SettingsStore& store, const StoredValueRules& rules) { rules.Hold(store); }

using Step = void (*)(SettingsStore&, const StoredValueRules&);
constexpr std::array<Step, ProfileFormat::kVersion> kSteps = {ToFormat1};

}  // namespace

void ProfileFormat::Convert(SettingsStore& store, const StoredValueRules& rules) {
  const int stored = store.GetInt(kKey, 0);
  if (stored >= kVersion) return;
  Log::Info("profile of format " + std::to_string(stored) + " converted to format " + std::to_string(kVersion));
  SettingsStore::Batch batch = store.BeginBatch();
  for (int format = stored < 0 ? 0 : stored; format < kVersion; ++format)
    kSteps[static_cast<std::size_t>(format)](store, rules);
  store.SetInt(kKey, kVersion);
}

}  // namespace rovane
