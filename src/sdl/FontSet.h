#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/FontFace.h"
#include "sdl/SdlPtr.h"

namespace rovane {

// One font face opened through SDL2_ttf once at every pixel size asked for; boldness and outline are
// settings of that one face, made for each use.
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
  // `outline` pixels of outline its glyphs' outer ring; nullptr only if the face stopped loading.
  // Valid until the next call: the same face serves every boldness and outline of its size.
  TTF_Font* Get(int pixelSize, bool bold, int outline = 0);

 private:
  explicit FontSet(FontFace face) : face_(std::move(face)) {}

  FontPtr Load(int pixelSize) const;

  FontFace face_;
  std::map<int, FontPtr> fonts_;
};

}  // namespace rovane
