#include "sdl/FontSet.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace rovane {

namespace {
constexpr int kProbeSize = 16;
}  // namespace

std::unique_ptr<FontSet> FontSet::Open(const FontFace& face, std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf: ") + TTF_GetError();
    return nullptr;
  }
  std::unique_ptr<FontSet> fonts(new FontSet(face));
  if (fonts->Get(kProbeSize, false) == nullptr) {
    error = "cannot read the font " + face.file.string() + ": " + TTF_GetError();
    return nullptr;
  }
  return fonts;
}

FontSet::~FontSet() {
  fonts_.clear();
  TTF_Quit();
}

TTF_Font* FontSet::Get(int pixelSize, bool bold, int outline) {
  const int size = std::clamp(pixelSize, kMinSize, kMaxSize);
  auto it = fonts_.find(size);
  if (it == fonts_.end()) it = fonts_.emplace(size, Load(size)).first;
  TTF_Font* font = it->second.get();
  if (font == nullptr) return nullptr;
  // One face a size: the boldness and outline are set for each use (SDL2_ttf empties the face's
  // glyph cache when they change), which costs far less than a face of its own for every mix.
  const int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  if (TTF_GetFontStyle(font) != style) TTF_SetFontStyle(font, style);
  if (TTF_GetFontOutline(font) != std::max(outline, 0)) TTF_SetFontOutline(font, std::max(outline, 0));
  return font;
}

FontPtr FontSet::Load(int pixelSize) const {
  // SDL2_ttf sizes are points at 72 DPI, which is one pixel each.
  FontPtr font(TTF_OpenFontIndex(face_.file.string().c_str(), pixelSize, face_.index));
  if (!font) {
    Log::Error("cannot open " + face_.file.string() + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
  }
  return font;
}

}  // namespace rovane
