#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/FontFace.h"
#include "sdl/SdlPtr.h"

namespace rovane {

// One font face opened through SDL2_ttf once; the pixel size, boldness and outline are settings of
// that one face, made for each use. Each face of a large Chinese font holds hundreds of kilobytes of
// its tables, and texts are rendered once into textures, so a face for every size would cost far
// more than setting the size.
class FontSet {
 public:
  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 512;

  // nullptr with `error` set when SDL2_ttf cannot start or cannot read the face.
  static std::unique_ptr<FontSet> Open(const FontFace& face, std::string& error);

  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;
  ~FontSet();

  // The face at `pixelSize` (clamped to the supported range), bold drawn by SDL2_ttf, and with
  // `outline` pixels of outline its glyphs' outer ring; nullptr only if SDL2_ttf cannot set the size.
  // Valid until the next call: the same face serves every size, boldness and outline.
  TTF_Font* Get(int pixelSize, bool bold, int outline = 0);

 private:
  FontSet(FontFace face, FontPtr font) : face_(std::move(face)), font_(std::move(font)) {}

  FontFace face_;
  FontPtr font_;
  int size_ = kProbeSize;

  static constexpr int kProbeSize = 16;
};

}  // namespace rovane
