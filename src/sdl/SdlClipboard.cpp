#include "sdl/SdlClipboard.h"

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/PlatformBridge.h"
#include "sdl/Clipboard.h"

namespace rovane {

void SdlClipboard::Install() {
  PlatformBridge::SetClipboard(
      [](const std::string& text) {
        std::string error;
        if (!Clipboard::SetText(text, error)) Log::Error("clipboard: " + error);
      },
      []() -> std::optional<std::string> {
        if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
        if (!text) return std::nullopt;
        return std::string(text.get());
      });
}

void SdlClipboard::Remove() { PlatformBridge::SetClipboard(nullptr, nullptr); }

}  // namespace rovane
