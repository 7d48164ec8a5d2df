/*
 * Switches SDL's screen saver on or off, as the caller asks.
 */
#include "sdl/ScreenSaver.h"

#include <SDL.h>

namespace rovane {

void ScreenSaver::SetAllowed(bool allowed) {
  if (allowed) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

}  // namespace rovane
