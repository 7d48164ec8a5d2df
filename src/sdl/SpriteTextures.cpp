/*
 * Turns sprite files into textures and caches them by path, raster bucket and animation frame. A
 * lookup that misses decodes the file to a surface, uploads that and stores the entry, even when a
 * step failed. Lookups stamp their entry with the current frame number; ending a frame advances
 * the number and erases entries stamped too long ago, so a returned pointer is good only while its
 * entry lives.
 */
#include "sdl/SpriteTextures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/files/ReadWholeFile.h"
#include "engine/log/Log.h"
#include "sdl/SvgResize.h"

namespace rovane {

namespace {

constexpr const char* kSvgExtension = ".svg";
constexpr int kNoBucket = 0;

bool IsSvg(const Sprite& sprite) { return sprite.file.extension() == kSvgExtension; }

// The raster size for the longer side `bucket`, keeping the picture's proportions.
std::pair<int, int> RasterSize(const Sprite& sprite, int bucket) {
  if (sprite.width <= 0 || sprite.height <= 0) return {bucket, bucket};
  const float scale = static_cast<float>(bucket) / static_cast<float>(std::max(sprite.width, sprite.height));
  // A 200 x 100 picture in bucket 64 becomes 64 x 32. The floor of 1 keeps a very thin picture
  // from rounding to an empty raster.
  return {std::max(1, static_cast<int>(std::lround(static_cast<float>(sprite.width) * scale))),
          std::max(1, static_cast<int>(std::lround(static_cast<float>(sprite.height) * scale)))};
}

}  // namespace

int SpriteTextures::BucketOf(float drawnSide) {
  // A side of 33 needs two steps and gives 64; anything up to 32, zero included, gives 32.
  const int steps = static_cast<int>(std::ceil(std::max(drawnSide, 1.0f) / static_cast<float>(kBucketStep)));
  return std::min(steps * kBucketStep, kMaxRasterSide);
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, float width, float height) {
  // Other formats share bucket 0, so one texture serves every drawn size.
  const int bucket = IsSvg(sprite) ? BucketOf(std::max(width, height)) : kNoBucket;
  const std::string key = sprite.file.string() + '@' + std::to_string(bucket) + '#' + std::to_string(sprite.frame);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry entry;
    if (const SurfacePtr picture = Load(sprite, bucket)) {
      entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, picture.get()));
    }
    if (!entry.texture) Log::Error("cannot draw the sprite " + sprite.file.string() + ": " + SDL_GetError());
    // Stored even without a texture, so a broken file is not read and logged again on each draw.
    it = entries_.emplace(key, std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture.get();
}

void SpriteTextures::EndFrame() {
  ++frame_;
  // An entry last used in frame 10 survives frame 310 and goes at 311.
  std::erase_if(entries_, [this](const auto& entry) { return entry.second.lastUsed + kKeepFrames < frame_; });
}

SurfacePtr SpriteTextures::Load(const Sprite& sprite, int bucket) const {
  if (sprite.frame >= 0) return LoadFrame(sprite);
  if (!IsSvg(sprite)) return SurfacePtr(IMG_Load(sprite.file.string().c_str()));
  const std::optional<std::string> svg = ReadWholeFile(sprite.file).bytes;
  if (!svg) return nullptr;
  const auto [width, height] = RasterSize(sprite, bucket);
  const std::optional<std::string> sized = SvgResize::Resized(*svg, width, height, sprite.width, sprite.height);
  if (!sized) return nullptr;
  constexpr int kFreeSource = 1;
  // The stream reads `sized` in place, which therefore has to live until the decode returns.
  return SurfacePtr(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(sized->data(), static_cast<int>(sized->size())), kFreeSource, "SVG"));
}

SurfacePtr SpriteTextures::LoadFrame(const Sprite& sprite) {
  const std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> animation(
      IMG_LoadAnimation(sprite.file.string().c_str()), &IMG_FreeAnimation);
  if (!animation || sprite.frame >= animation->count) return nullptr;
  // The animation frees its frames on return, so the caller gets a copy.
  return SurfacePtr(SDL_DuplicateSurface(animation->frames[sprite.frame]));
}

}  // namespace rovane
