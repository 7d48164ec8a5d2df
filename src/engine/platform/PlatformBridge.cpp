#include "engine/platform/PlatformBridge.h"

#include <utility>

#include "engine/log/Log.h"

namespace rovane {
namespace {

struct Handlers {
  PlatformBridge::Handler toast;
  PlatformBridge::Handler url;
};

Handlers& State() {
  static Handlers handlers;
  return handlers;
}

}  // namespace

void PlatformBridge::SetToastHandler(Handler handler) { State().toast = std::move(handler); }

void PlatformBridge::SetUrlHandler(Handler handler) { State().url = std::move(handler); }

void PlatformBridge::ShowToast(const std::string& message) {
  if (const Handler& toast = State().toast) {
    toast(message);
    return;
  }
  Log::Info("toast: " + message);
}

void PlatformBridge::OpenURL(const std::string& url) {
  if (const Handler& open = State().url) {
    open(url);
    return;
  }
  Log::Info("open url: " + url);
}

bool PlatformBridge::HasPermission(std::string_view /*permission*/) { return false; }

void PlatformBridge::RequestPermission(std::string_view permission) {
  Log::Info("no permission prompt on this platform: " + std::string(permission));
}

void PlatformBridge::Reset() { State() = Handlers{}; }

}  // namespace rovane
