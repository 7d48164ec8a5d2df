#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/ReadWholeFile.h"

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
  // A file the player picked: its name and its bytes, or why they could not be read.
  struct PickedFile {
    std::string name;
    FileReadResult read;
  };
  using FileSaver = std::function<void(const std::string& name, const std::string& bytes)>;
  // Asks the player for a file of at most `maxBytes`; `picked` gets it later, on the main thread,
  // and is never called when the player picks none.
  using FilePicker = std::function<void(std::uintmax_t maxBytes, std::function<void(const PickedFile&)> picked)>;

  // nullptr restores the logging default.
  static void SetToastHandler(Handler handler);
  static void SetUrlHandler(Handler handler);
  static void ShowToast(const std::string& message);
  static void OpenURL(const std::string& url);
  // nullptrs restore the process's own clipboard.
  static void SetClipboard(Handler write, ClipboardReader read);
  static void SetClipboardText(const std::string& text);
  static std::optional<std::string> GetClipboardText();

  // A platform whose player keeps files of their own, out of the game's reach (a browser: a
  // download, a file picker), installs both; nullptrs: files are named by path, as on the desktop.
  static void SetPlayerFiles(FileSaver save, FilePicker pick);
  static bool HasPlayerFiles();
  // Each logs that there is no such service when none is installed.
  static void SaveForPlayer(const std::string& name, const std::string& bytes);
  static void PickPlayerFile(std::uintmax_t maxBytes, std::function<void(const PickedFile&)> picked);

  // The desktop grants no runtime permissions: never granted, and no prompt can be shown.
  static bool HasPermission(std::string_view permission);
  static void RequestPermission(std::string_view permission);

  // Back to the start-up state, so tests do not leak into each other.
  static void Reset();
};

}  // namespace rovane
