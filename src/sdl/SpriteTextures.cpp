#include "sdl/SpriteTextures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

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

int SpriteTextures::RasterSide(const Sprite& sprite, float width, float height) {
  if (!IsSvg(sprite)) return kNoBucket;
  // Whole pixels as the software renderer takes them (it truncates): a raster of that size is
  // copied as it is, with no scaling or filtering.
  const int exact = std::clamp(static_cast<int>(std::max(width, height)), 1, kMaxRasterSide);
  const std::string key = KeyOf(sprite.file, exact, sprite.frame);
  if (entries_.contains(key)) return exact;
  // A size seen in an earlier frame is one the picture rests at; a tween passes through sizes
  // once, and the nearest bucket's raster serves it.
  const int bucket = BucketOf(std::max(width, height));
  const auto [seen, first] = sizesAsked_.try_emplace(key, frame_);
  if (first || seen->second == frame_) return bucket;
  sizesAsked_.erase(seen);
  // The bucket's raster that stood in goes now unless something else drew it this frame: kept until
  // unused for a while, it would double what the resting pictures take.
  const auto twin = entries_.find(KeyOf(sprite.file, bucket, sprite.frame));
  if (bucket != exact && twin != entries_.end() && twin->second.lastUsed < frame_) entries_.erase(twin);
  return exact;
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, float width, float height) {
  const int bucket = RasterSide(sprite, width, height);
  const std::string key = KeyOf(sprite.file, bucket, sprite.frame);
  auto it = entries_.find(key);
  if (it == entries_.end() && sprite.frame >= 0) {
    AddFrames(sprite);
    it = entries_.find(key);
  }
  if (it == entries_.end()) {
    Entry entry;
    if (const SurfacePtr picture = Load(sprite, bucket)) {
      entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, picture.get()));
    }
    if (!entry.texture) Log::Error("cannot draw the sprite " + sprite.file.string() + ": " + SDL_GetError());
    it = entries_.emplace(key, std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture.get();
}

std::string SpriteTextures::KeyOf(const std::filesystem::path& file, int bucket, int frame) {
  return file.string() + '@' + std::to_string(bucket) + '#' + std::to_string(frame);
}

// An animation is decoded whole, so every one of its frames becomes a texture the first time one
// of them is asked for: decoding it again for each frame drawn would cost the whole file each time.
void SpriteTextures::AddFrames(const Sprite& sprite) {
  const std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> animation(
      IMG_LoadAnimation(sprite.file.string().c_str()), &IMG_FreeAnimation);
  if (!animation) return;
  for (int i = 0; i < animation->count; ++i) {
    Entry entry;
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, animation->frames[i]));
    // The texture has its own copy: the decoded frame goes now, not after the last one is copied.
    SDL_FreeSurface(std::exchange(animation->frames[i], nullptr));
    if (!entry.texture) continue;
    entry.lastUsed = frame_;
    entries_.insert_or_assign(KeyOf(sprite.file, kNoBucket, i), std::move(entry));
  }
}

void SpriteTextures::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [this](const auto& entry) { return entry.second.lastUsed + kKeepFrames < frame_; });
  std::erase_if(sizesAsked_, [this](const auto& asked) { return asked.second + kKeepFrames < frame_; });
}

SurfacePtr SpriteTextures::Load(const Sprite& sprite, int bucket) const {
  if (sprite.frame >= 0) return nullptr;  // a frame beyond the animation's, or one that did not decode
  if (!IsSvg(sprite)) return SurfacePtr(IMG_Load(sprite.file.string().c_str()));
  const std::optional<std::string> svg = ReadWholeFile(sprite.file).bytes;
  if (!svg) return nullptr;
  const auto [width, height] = RasterSize(sprite, bucket);
  const std::optional<std::string> sized = SvgResize::Resized(*svg, width, height, sprite.width, sprite.height);
  if (!sized) return nullptr;
  constexpr int kFreeSource = 1;
  return SurfacePtr(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(sized->data(), static_cast<int>(sized->size())), kFreeSource, "SVG"));
}

}  // namespace rovane
