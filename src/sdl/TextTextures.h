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
// when its characters, size, colour, boldness, wrap width or alignment change. Alpha is left to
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
  // Ends a frame: forgets what went unused too long.
  void EndFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    TexturePtr texture;
    Block block;
    std::uint64_t lastUsed = 0;
  };

  static std::string KeyOf(const Request& request);
  Entry Render(const Request& request) const;

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace rovane
