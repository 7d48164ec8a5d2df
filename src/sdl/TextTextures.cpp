#include "sdl/TextTextures.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RichText.h"
#include "sdl/FontSet.h"

namespace rovane {

namespace {

constexpr float kChannelMax = 255.0f;
constexpr char kKeySeparator = '\x1f';
// Size scales that differ by less than this part of a pixel per unit render alike.
constexpr float kScaleKeyPrecision = 1000.0f;

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * kChannelMax)); }

// Runs carry their own alpha (a <color> tag may have one); the text's alpha is applied when drawn.
SDL_Color RunColor(const RichText::Style& style, const Color& base) {
  const Uint8 alpha = style.color == base ? SDL_ALPHA_OPAQUE : Channel(style.color.a);
  return SDL_Color{Channel(style.color.r), Channel(style.color.g), Channel(style.color.b), alpha};
}

}  // namespace

const TextTextures::Block& TextTextures::Get(const Request& request) {
  const std::string key = KeyOf(request);
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(key, Render(request)).first;
  it->second.lastUsed = frame_;
  return it->second.block;
}

void TextTextures::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [this](const auto& entry) { return entry.second.lastUsed + kKeepFrames < frame_; });
}

std::string TextTextures::KeyOf(const Request& request) {
  std::string key;
  for (const int part :
       {request.fontSize, static_cast<int>(Channel(request.color.r)), static_cast<int>(Channel(request.color.g)),
        static_cast<int>(Channel(request.color.b)), static_cast<int>(request.bold), static_cast<int>(request.richText),
        static_cast<int>(std::lround(request.sizeScale * kScaleKeyPrecision)), request.wrapWidth,
        static_cast<int>(request.align)}) {
    key += std::to_string(part);
    key += kKeySeparator;
  }
  key += request.text;
  return key;
}

TextTextures::Entry TextTextures::Render(const Request& request) const {
  Color opaque = request.color;
  opaque.a = 1.0f;
  const RichText::Style base{request.fontSize, opaque, request.bold};
  const TextLayout layout = TextLayout::Build(RichText::Parse(request.text, base, request.richText, request.sizeScale),
                                              base, fonts_, request.wrapWidth, request.align);
  Entry entry;
  if (layout.width <= 0 || layout.height <= 0) return entry;
  const SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!block) return entry;
  for (const TextLayout::Run& run : layout.runs) {
    const SurfacePtr glyphs(TTF_RenderUTF8_Blended(fonts_.Get(run.style.fontSize, run.style.bold), run.text.c_str(),
                                                   RunColor(run.style, opaque)));
    if (!glyphs) continue;
    // Copied, not blended: runs do not overlap, and blending onto the clear block would darken edges.
    SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
    SDL_Rect at{run.x, run.y, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs.get(), nullptr, block.get(), &at);
    if (run.style.link != RichText::kNoLink) {
      const Rect2D box{static_cast<float>(run.x), static_cast<float>(run.y), static_cast<float>(run.x + glyphs->w),
                       static_cast<float>(run.y + glyphs->h)};
      entry.block.links.push_back(Text::LinkBox{run.style.link, box, run.text});
    }
  }
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, block.get()));
  if (!entry.texture) return entry;
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.block.texture = entry.texture.get();
  entry.block.width = layout.width;
  entry.block.height = layout.height;
  return entry;
}

}  // namespace rovane
