#include "shell/startup/InterstitialKey.h"

#include "engine/core/Runtime.h"
#include "shell/startup/SDKManagerV2.h"

namespace rovane {

void InterstitialKey::Start() {
  if (manager != nullptr) manager->LoadInterAd();
}

void InterstitialKey::Update() {
  if (manager == nullptr || !runtime().ShortcutKeyDown(kKey)) return;
  manager->ShowInterAd();
  // The next one is ready by the time this one is closed.
  manager->LoadInterAd();
}

}  // namespace rovane
