/*
 * Hands an address to the platform bridge, or logs and shows a tip when it is empty. True means
 * the address was passed on, not that a page opened.
 */
#include "shell/links/LinkOpener.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformBridge.h"
#include "framework/localization/Localization.h"
#include "framework/ui/UIManager.h"

namespace rovane {

namespace {
constexpr float kTipSeconds = 2.0f;
}  // namespace

bool LinkOpener::Open(std::string_view url, std::string_view what) {
  if (!url.empty()) {
    PlatformBridge::OpenURL(std::string(url));
    return true;
  }
  Log::Error("no address to open for " + std::string(what));
  // Without a runtime or a UIManager the log line alone tells of it.
  if (Runtime::HasCurrent() && Runtime::Current()->FindObjectOfType<UIManager>() != nullptr) {
    UIManager::Instance().ShowFlyTip(Localization::Instance().GetString(kNoLinkKey), kTipSeconds);
  }
  return false;
}

}  // namespace rovane
