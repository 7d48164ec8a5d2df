#include "app/ImportTakeover.h"

#include <emscripten.h>

#include <string>

#include "app/ProfileRestart.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/WallClock.h"

namespace rovane {

namespace {

// Copies the store to IndexedDB and reloads the page once the copy is done (web/pre.js).
EM_JS(void, ReloadWhenSaved, (), { Module.rovaneReloadWhenSaved(); });

}  // namespace

void ImportTakeover::RunEnds(Runtime& runtime, ProfileRestart& restart, SettingsStore& store,
                             const std::filesystem::path& dataDir, const WallClock& clock) {
  runtime.Quit();
  std::string failure;
  // The store is as it was when the import does not land: the reloaded page plays that.
  if (!restart.Apply(store, dataDir, clock.Now(), failure)) Log::Error("profile import: " + failure);
  ReloadWhenSaved();
}

}  // namespace rovane
