/*
 * Renders each distinct text request into one surface, uploads it and keeps the texture under a
 * key built from the request. Fitted requests first settle on a font size, remembered in a map of
 * its own, and then take the same path as plain ones. Lookups stamp entries with the frame
 * counter, and ending a frame erases those left unstamped too long. A returned block belongs to
 * its entry and borrows that entry's texture, so neither may be used once the entry is erased.
 */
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

// Clamping comes first because a value outside 0 to 1 would not fit the byte; 0.5 becomes 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * kChannelMax)); }

// Runs carry their own alpha (a <color> tag may have one); the text's alpha is applied when drawn.
SDL_Color RunColor(const RichText::Style& style, const Color& base) {
  // Callers pass the base with alpha 1, as the parser got it, so that runs in the text's own
  // colour compare equal here.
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

const TextTextures::Block& TextTextures::GetFitted(Request request, int width, int height, int smallestSize) {
  // The starting size is part of the key through KeyOf, so the same text asked for at another size
  // is fitted anew.
  const std::string key = KeyOf(request) + kKeySeparator + std::to_string(width) + kKeySeparator +
                          std::to_string(height) + kKeySeparator + std::to_string(smallestSize);
  auto known = fittedSizes_.find(key);
  if (known == fittedSizes_.end()) {
    // Only the sizes are forgotten; rendered textures stay, and a forgotten size is found again by
    // measuring.
    if (fittedSizes_.size() >= kMostFitted) fittedSizes_.clear();
    const int largest = request.fontSize;
    const int outline = 2 * std::max(request.outline, 0);
    int size = largest;
    // Sizes are tried one pixel at a time. From 20 down to 12, the sizes 20 to 13 are measured,
    // and 12 is taken unmeasured if none fits. A request already at or below the smallest keeps
    // its size.
    for (; size > smallestSize; --size) {
      request.fontSize = size;
      const TextLayout layout = Lay(request);
      if (layout.width + outline <= width && layout.height + outline <= height) break;
    }
    known = fittedSizes_.emplace(key, size).first;
  }
  // Needed after a search as well: when nothing fitted, the request still holds the last size
  // tried, one above the smallest.
  request.fontSize = known->second;
  return Get(request);
}

void TextTextures::EndFrame() {
  ++frame_;
  // The fitted sizes are not aged here; they go only when their map is full.
  std::erase_if(entries_, [this](const auto& entry) { return entry.second.lastUsed + kKeepFrames < frame_; });
}

std::string TextTextures::KeyOf(const Request& request) {
  std::string key;
  // Colours enter as the bytes they render to, so shades that look the same share a texture. Both
  // alphas are left out, as neither changes the pixels. The text comes last because it alone can
  // hold any characters, the separator among them. A new request field that affects rendering must
  // be added here, or stale textures would be returned.
  for (const int part :
       {request.fontSize, static_cast<int>(Channel(request.color.r)), static_cast<int>(Channel(request.color.g)),
        static_cast<int>(Channel(request.color.b)), static_cast<int>(request.bold), static_cast<int>(request.richText),
        static_cast<int>(std::lround(request.sizeScale * kScaleKeyPrecision)), request.wrapWidth,
        static_cast<int>(request.align), request.outline, static_cast<int>(Channel(request.outlineColor.r)),
        static_cast<int>(Channel(request.outlineColor.g)), static_cast<int>(Channel(request.outlineColor.b))}) {
    key += std::to_string(part);
    key += kKeySeparator;
  }
  key += request.text;
  return key;
}

TextLayout TextTextures::Lay(const Request& request) const {
  Color opaque = request.color;
  opaque.a = 1.0f;
  const RichText::Style base{request.fontSize, opaque, request.bold};
  return TextLayout::Build(RichText::Parse(request.text, base, request.richText, request.sizeScale), base, fonts_,
                           request.wrapWidth, request.align);
}

TextTextures::Entry TextTextures::Render(const Request& request) const {
  // Has to stay the same colour as the base in Lay, since RunColor compares runs against it.
  Color opaque = request.color;
  opaque.a = 1.0f;
  const TextLayout layout = Lay(request);
  Entry entry;
  // The empty entry is cached like any other, so a blank text is not laid out again on each draw.
  if (layout.width <= 0 || layout.height <= 0) return entry;
  const int outline = std::max(request.outline, 0);
  const int width = layout.width + 2 * outline;
  const int height = layout.height + 2 * outline;
  // SDL clears a new surface to zero, which in this format is fully transparent.
  const SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!block) return entry;
  // The ring goes in first so that the glyphs end up on top of it.
  if (outline > 0) DrawOutline(layout, request, *block);
  for (const TextLayout::Run& run : layout.runs) {
    const SurfacePtr glyphs(TTF_RenderUTF8_Blended(fonts_.Get(run.style.fontSize, run.style.bold), run.text.c_str(),
                                                   RunColor(run.style, opaque)));
    if (!glyphs) continue;
    // Copied, not blended, onto the clear block: runs do not overlap, and blending would darken
    // edges. Over an outline they blend, or the ring would be cut out around every glyph.
    SDL_SetSurfaceBlendMode(glyphs.get(), outline > 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    // With an outline of 2, a run at x 10 has its glyphs at 12 and its rim at 10; the rim's extra
    // 2 pixels on each side line the two up.
    SDL_Rect at{run.x + outline, run.y + outline, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs.get(), nullptr, block.get(), &at);
    if (run.style.link != RichText::kNoLink) {
      // The blit wrote the clipped rectangle back to `at`, so the box covers only pixels inside
      // the block.
      const Rect2D box{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.x + at.w),
                       static_cast<float>(at.y + at.h)};
      entry.block.links.push_back(Text::LinkBox{run.style.link, box, run.text});
    }
  }
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, block.get()));
  if (!entry.texture) return entry;
  // The block is transparent between its glyphs, so drawing it has to blend.
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.block.texture = entry.texture.get();
  entry.block.width = width;
  entry.block.height = height;
  return entry;
}

// Expects an outline above 0 and a block already enlarged for it.
void TextTextures::DrawOutline(const TextLayout& layout, const Request& request, SDL_Surface& block) const {
  const SDL_Color ring{Channel(request.outlineColor.r), Channel(request.outlineColor.g),
                       Channel(request.outlineColor.b), SDL_ALPHA_OPAQUE};
  for (const TextLayout::Run& run : layout.runs) {
    // SDL2_ttf draws an outlined glyph `outline` pixels larger on every side than the plain one.
    const SurfacePtr rim(TTF_RenderUTF8_Blended(fonts_.Get(run.style.fontSize, run.style.bold, request.outline),
                                                run.text.c_str(), ring));
    if (!rim) continue;
    SDL_SetSurfaceBlendMode(rim.get(), SDL_BLENDMODE_BLEND);
    // No outline offset here: the larger rim already reaches into the margin.
    SDL_Rect at{run.x, run.y, rim->w, rim->h};
    SDL_BlitSurface(rim.get(), nullptr, &block, &at);
  }
}

}  // namespace rovane
