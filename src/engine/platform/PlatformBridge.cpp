#include "engine/platform/PlatformBridge.h"

#include <utility>

#include "engine/log/Log.h"

namespace rovane {
namespace {

struct Handlers {
  PlatformBridge::Handler toast;
  PlatformBridge::Handler url;
  PlatformBridge::Handler writeClipboard;
  PlatformBridge::ClipboardReader readClipboard;
  std::optional<std::string> ownClipboard;
  PlatformBridge::FileSaver saveFile;
  PlatformBridge::FilePicker pickFile;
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

void PlatformBridge::SetClipboard(Handler write, ClipboardReader read) {
  State().writeClipboard = std::move(write);
  State().readClipboard = std::move(read);
}

void PlatformBridge::SetClipboardText(const std::string& text) {
  // Writer and reader are tested separately, so installing just one leaves the other direction on
  // the process's own text.
  if (const Handler& write = State().writeClipboard) {
    write(text);
    return;
  }
  State().ownClipboard = text;
}

std::optional<std::string> PlatformBridge::GetClipboardText() {
  if (const ClipboardReader& read = State().readClipboard) return read();
  return State().ownClipboard;
}

void PlatformBridge::SetPlayerFiles(FileSaver save, FilePicker pick) {
  State().saveFile = std::move(save);
  State().pickFile = std::move(pick);
}

bool PlatformBridge::HasPlayerFiles() { return State().saveFile && State().pickFile; }

void PlatformBridge::SaveForPlayer(const std::string& name, const std::string& bytes) {
  if (const FileSaver& save = State().saveFile) {
    save(name, bytes);
    return;
  }
  Log::Error("no way to hand the player a file on this platform: " + name);
}

void PlatformBridge::PickPlayerFile(std::uintmax_t maxBytes, std::function<void(const PickedFile&)> picked) {
  if (const FilePicker& pick = State().pickFile) {
    pick(maxBytes, std::move(picked));
    return;
  }
  Log::Error("no file picker on this platform");
}

bool PlatformBridge::HasPermission(std::string_view /*permission*/) { return false; }

void PlatformBridge::RequestPermission(std::string_view permission) {
  Log::Info("no permission prompt on this platform: " + std::string(permission));
}

// Drops the handlers and the process's own clipboard text together.
void PlatformBridge::Reset() { State() = Handlers{}; }

}  // namespace rovane
