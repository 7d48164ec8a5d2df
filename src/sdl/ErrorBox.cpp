#include "sdl/ErrorBox.h"

#include <SDL.h>

#include <cstdio>

namespace rovane {

bool ErrorBox::Show(const std::string& title, const std::string& text) {
  // Without video SDL would look for a desktop helper program (zenity) that may not be there.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "[error] cannot show a message box: %s\n", SDL_GetError());
    return false;
  }
  const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
  if (!shown) std::fprintf(stderr, "[error] cannot show a message box: %s\n", SDL_GetError());
  return shown;
}

}  // namespace rovane
