#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>

#include "sdl/SdlPtr.h"

namespace rovane {

// The pixels of a PNG file, read back as a player would see them.
class PngPixels {
 public:
  explicit PngPixels(const std::filesystem::path& file) {
    const SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }

  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }

  SDL_Color At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + (static_cast<std::ptrdiff_t>(y) * surface_->pitch);
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color color;
    SDL_GetRGBA(pixel, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
  }

  // Within `tolerance` on each of red, green and blue.
  bool Near(int x, int y, SDL_Color expected, int tolerance) const {
    const SDL_Color actual = At(x, y);
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
  }

 private:
  SurfacePtr surface_;
};

}  // namespace rovane
