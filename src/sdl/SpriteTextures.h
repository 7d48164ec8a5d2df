#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/render/Sprite.h"
#include "sdl/SdlPtr.h"

namespace rovane {

// Sprite pictures as textures. An SVG is rasterised at the size it is drawn once it is drawn at that
// size in a second frame, and is then copied unscaled; a size met only once (a tween passing) takes
// the raster of its size bucket, so a tween does not make a new raster for every pixel it grows. A
// PNG is loaded as it is. A texture not drawn for kKeepFrames of the game's frames is dropped.
class SpriteTextures {
 public:
  static constexpr int kBucketStep = 32;  // pixels of the longer side
  static constexpr int kMaxRasterSide = 2048;
  static constexpr std::uint64_t kKeepFrames = 300;

  explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The texture for drawing `sprite` at `width` x `height` pixels; nullptr when its file does not
  // load (logged once).
  SDL_Texture* Get(const Sprite& sprite, float width, float height);
  // Ends one of the game's frames, drawn or not.
  void EndFrame();
  std::size_t size() const { return entries_.size(); }

  // The raster size of the longer side for a sprite drawn `drawnSide` pixels long.
  static int BucketOf(float drawnSide);

 private:
  struct Entry {
    TexturePtr texture;
    std::uint64_t lastUsed = 0;
  };

  // The longer side to rasterise an SVG at for drawing it `width` x `height`; 0 for other pictures.
  int RasterSide(const Sprite& sprite, float width, float height);
  static std::string KeyOf(const std::filesystem::path& file, int bucket, int frame);
  SurfacePtr Load(const Sprite& sprite, int bucket) const;
  // Every frame of an animated picture, decoded by SDL2_image, as textures.
  void AddFrames(const Sprite& sprite);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  // When each SVG size not yet rasterised was first asked for.
  std::unordered_map<std::string, std::uint64_t> sizesAsked_;
  std::uint64_t frame_ = 0;
};

}  // namespace rovane
