#include "sdl/FontSet.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace rovane {

std::unique_ptr<FontSet> FontSet::Open(const FontFace& face, std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf: ") + TTF_GetError();
    return nullptr;
  }
  // SDL2_ttf sizes are points at 72 DPI, which is one pixel each.
  FontPtr font(TTF_OpenFontIndex(face.file.string().c_str(), kProbeSize, face.index));
  if (!font) {
    error = "cannot read the font " + face.file.string() + ": " + TTF_GetError();
    TTF_Quit();
    return nullptr;
  }
  return std::unique_ptr<FontSet>(new FontSet(face, std::move(font)));
}

FontSet::~FontSet() {
  font_.reset();
  TTF_Quit();
}

TTF_Font* FontSet::Get(int pixelSize, bool bold, int outline) {
  TTF_Font* font = font_.get();
  const int size = std::clamp(pixelSize, kMinSize, kMaxSize);
  if (size != size_) {
    if (TTF_SetFontSize(font, size) != 0) {
      Log::Error("cannot set " + face_.file.string() + " to " + std::to_string(size) + " px: " + TTF_GetError());
      return nullptr;
    }
    size_ = size;
  }
  // SDL2_ttf empties the face's glyph cache when the size, boldness or outline change.
  const int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  if (TTF_GetFontStyle(font) != style) TTF_SetFontStyle(font, style);
  if (TTF_GetFontOutline(font) != std::max(outline, 0)) TTF_SetFontOutline(font, std::max(outline, 0));
  return font;
}

}  // namespace rovane
