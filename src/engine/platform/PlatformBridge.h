#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rovane {

// The OS services that a phone build gets from its platform bridge. The desktop has a URL handler and
// a place to show short notices, which the app installs; it has no runtime permissions to grant.
// Until the app installs a handler, a toast or an opened link is written to the log, and the
// clipboard is one of the process's own (headless runs and tests). Main thread only.
class PlatformBridge {
 public:
  using Handler = std::function<void(const std::string&)>;
  // Reads the system clipboard's text; nullopt when it holds none or cannot be read.
  using ClipboardReader = std::function<std::optional<std::string>()>;

  // nullptr restores the logging default.
  static void SetToastHandler(Handler handler);
  static void SetUrlHandler(Handler handler);
  static void ShowToast(const std::string& message);
  static void OpenURL(const std::string& url);
  // nullptrs restore the process's own clipboard.
  static void SetClipboard(Handler write, ClipboardReader read);
  static void SetClipboardText(const std::string& text);
  static std::optional<std::string> GetClipboardText();

  // The desktop grants no runtime permissions: never granted, and no prompt can be shown.
  static bool HasPermission(std::string_view permission);
  static void RequestPermission(std::string_view permission);

  // Back to the start-up state, so tests do not leak into each other.
  static void Reset();
};

}  // namespace rovane
