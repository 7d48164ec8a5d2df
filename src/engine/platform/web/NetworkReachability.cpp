#include "engine/platform/NetworkReachability.h"

#include <emscripten.h>

namespace rovane {

namespace {

EM_JS(int, BrowserOnline, (), { return navigator.onLine ? 1 : 0; });

}  // namespace

// The browser's own word: whether it has a network connection at all.
bool NetworkReachability::Reachable() { return BrowserOnline() != 0; }

}  // namespace rovane
