#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Text.h"
#include "sdl/SdlPtr.h"
#include "sdl/TextLayout.h"

namespace rovane {

class FontSet;

// Texts rendered once into textures and kept while they are drawn: a text is rendered again only
// when its characters, size, colour, boldness, wrap width, alignment or outline change. Alpha is left to
// the drawing, so fades reuse the texture.
class TextTextures {
 public:
  // A texture unused for this many frames is dropped: changing numbers leave no trail behind.
  static constexpr std::uint64_t kKeepFrames = 90;

  struct Request {
    std::string_view text;
    int fontSize = 0;  // pixels
    Color color;
    bool bold = false;
    bool richText = true;
    float sizeScale = 1.0f;  // pixels per <size=N> unit
    int wrapWidth = 0;       // pixels; 0 does not wrap
    TextLayout::Align align = TextLayout::Align::Left;
    int outline = 0;  // pixels of `outlineColor` around the glyphs; 0 for none
    Color outlineColor;
  };
  struct Block {
    SDL_Texture* texture = nullptr;  // nullptr for a text with nothing to draw
    int width = 0;
    int height = 0;
    // The runs of <link> ranges, placed in the block's pixels.
    std::vector<Text::LinkBox> links;
  };

  TextTextures(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}

  const Block& Get(const Request& request);
  // The text at the largest size from `request.fontSize` down to `smallestSize` whose block fits
  // `width` x `height` pixels (the smallest when none does). The size found is remembered.
  const Block& GetFitted(Request request, int width, int height, int smallestSize);
  // Ends a frame: forgets what went unused too long.
  void EndFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    TexturePtr texture;
    Block block;
    std::uint64_t lastUsed = 0;
  };

  // Texts whose fitted sizes are remembered, at most; past it the memory starts afresh.
  static constexpr std::size_t kMostFitted = 512;

  static std::string KeyOf(const Request& request);
  TextLayout Lay(const Request& request) const;
  Entry Render(const Request& request) const;
  // Draws the outer ring of every run into `block`, which is 2 x `outline` larger than the text.
  void DrawOutline(const TextLayout& layout, const Request& request, SDL_Surface& block) const;

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, int> fittedSizes_;
  std::uint64_t frame_ = 0;
};

}  // namespace rovane
