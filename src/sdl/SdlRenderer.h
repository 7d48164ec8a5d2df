#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/UIDrawItem.h"
#include "sdl/FontSet.h"
#include "sdl/SpriteTextures.h"
#include "sdl/TextTextures.h"

namespace rovane {

class Window;

// Draws the frame's draw list into a window with its SDL2 renderer: sprites and images from
// SVG/PNG, tinted and optionally filled from the left, and texts in a font that covers Chinese.
// A frame that would look like the one on screen is not drawn again, nor is one while the window
// is hidden or minimised; where the renderer's target keeps the last frame (SDL's software
// renderer draws into the window's own surface), only the regions that changed are drawn again:
// each full-screen layer drawn in software costs several milliseconds of CPU.
class SdlRenderer : public Renderer {
 public:
  static constexpr SDL_Color kBackground{0x1F, 0x1A, 0x24, SDL_ALPHA_OPAQUE};

  // nullptr with `error` set when no font covering Chinese is installed or it cannot be opened.
  static std::unique_ptr<SdlRenderer> Create(Window& window, std::string& error);

  void RenderFrame(const Runtime& runtime) override;
  // Frames drawn and shown; frames like the one before are not counted.
  std::uint64_t frameCount() const override { return frames_; }
  // The pixels the last frame drawn drew again: the whole window, or the regions that changed.
  std::uint64_t drawnPixels() const { return drawnPixels_; }
  bool Screenshot(const std::filesystem::path& path, std::string& error) override;

  // Draws and shows a frame, unless it is the one on screen and the window kept it. `richSizeScale`
  // turns <size=N> values into pixels.
  void Draw(std::vector<UIDrawItem> items, float richSizeScale);

  const SpriteTextures& sprites() const { return sprites_; }
  const TextTextures& texts() const { return texts_; }

 private:
  SdlRenderer(Window& window, std::unique_ptr<FontSet> fonts);

  // A text's texture and where it goes in the window.
  struct PlacedText {
    SDL_Texture* texture = nullptr;
    SDL_Rect to{};
    const TextTextures::Block* block = nullptr;
  };

  bool LooksLikeShown(const std::vector<UIDrawItem>& items, float richSizeScale) const;
  // The whole window pixels a sprite or an image may touch; empty when it draws nothing.
  static SDL_Rect PictureBounds(const UIDrawItem& item);
  // The regions where `items`, with their `bounds`, differ from the frame shown.
  std::vector<SDL_Rect> Damage(const std::vector<UIDrawItem>& items, const std::vector<SDL_Rect>& bounds) const;
  // Draws the shown list into the back buffer.
  void DrawShown();
  // Draws again the part of the shown list inside `region`, over the background.
  void DrawRegion(const SDL_Rect& region);
  // The shown list's item at `index`.
  void DrawItem(std::size_t index);
  // Tells each text of the shown list that has links where they went, in window pixels (the
  // items were just built, so their texts are alive).
  void TellLinks();
  void DrawPicture(const UIDrawItem& item);
  PlacedText PlaceText(const UIDrawItem& item);
  // A shrink-to-fit text at the largest size that fits its rectangle.
  const TextTextures::Block& Fitted(TextTextures::Request& request, const UIDrawItem& item);

  Window& window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<FontSet> fonts_;
  SpriteTextures sprites_;
  TextTextures texts_;
  // Whether the target still holds the frame shown when the next is drawn.
  bool keepsFrame_;
  // The window was hidden or minimised since the last frame drawn.
  bool missedFrames_ = false;
  std::vector<UIDrawItem> shown_;
  std::vector<SDL_Rect> shownBounds_;
  // Where each text of the shown list goes, with its texture, found when the list was drawn (the
  // textures of the texts shown are kept, so they stay valid until the next list); empty for
  // pictures.
  std::vector<PlacedText> shownTexts_;
  float shownSizeScale_ = 1.0f;
  int shownWidth_ = 0;
  int shownHeight_ = 0;
  std::uint64_t frames_ = 0;
  std::uint64_t gameFrames_ = 0;  // asked for while the window showed, drawn or not
  std::uint64_t drawnPixels_ = 0;
};

}  // namespace rovane
