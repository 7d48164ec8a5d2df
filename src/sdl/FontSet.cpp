/*
 * Opens one face on demand and caches it by size, boldness and outline. Open starts SDL_ttf and
 * probes the face before handing out a set; Get serves fonts from the cache, which keeps
 * ownership, so its pointers die with the set.
 */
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
  // From here the destructor's TTF_Quit balances the TTF_Init above, on the failed probe's return
  // too.
  std::unique_ptr<FontSet> fonts(new FontSet(face));
  if (fonts->Get(kProbeSize, false) == nullptr) {
    error = "cannot read the font " + face.file.string() + ": " + TTF_GetError();
    return nullptr;
  }
  return fonts;
}

FontSet::~FontSet() {
  // Fonts must be closed while SDL_ttf is still running, so the cache is emptied before the quit.
  fonts_.clear();
  TTF_Quit();
}

TTF_Font* FontSet::Get(int pixelSize, bool bold, int outline) {
  // Clamping before the lookup makes equal results share an entry: size 600 with outline -2
  // becomes 512 with 0.
  const std::tuple key{std::clamp(pixelSize, kMinSize, kMaxSize), bold, std::max(outline, 0)};
  auto it = fonts_.find(key);
  // A failed load is cached as null too, so that key is neither retried nor logged again.
  if (it == fonts_.end()) it = fonts_.emplace(key, Load(std::get<0>(key), bold, std::get<2>(key))).first;
  return it->second.get();
}

FontPtr FontSet::Load(int pixelSize, bool bold, int outline) const {
  // SDL2_ttf sizes are points at 72 DPI, which is one pixel each.
  FontPtr font(TTF_OpenFontIndex(face_.file.string().c_str(), pixelSize, face_.index));
  if (!font) {
    Log::Error("cannot open " + face_.file.string() + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    return font;
  }
  if (bold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
  if (outline > 0) TTF_SetFontOutline(font.get(), outline);
  return font;
}

}  // namespace rovane
