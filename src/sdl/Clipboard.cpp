#include "sdl/Clipboard.h"

#include <SDL.h>

namespace rovane {

bool Clipboard::SetText(const std::string& text, std::string& error) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  error = SDL_GetError();
  return false;
}

}  // namespace rovane
