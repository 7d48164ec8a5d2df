#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace rovane {

// Owns an SDL object and frees it with its SDL function.
template <typename T, void (*Free)(T*)>
struct SdlFree {
  void operator()(T* object) const {
    if (object != nullptr) Free(object);
  }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlFree<SDL_Surface, SDL_FreeSurface>>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlFree<SDL_Texture, SDL_DestroyTexture>>;
using FontPtr = std::unique_ptr<TTF_Font, SdlFree<TTF_Font, TTF_CloseFont>>;

}  // namespace rovane
