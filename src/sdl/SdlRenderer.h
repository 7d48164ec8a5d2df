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
// A frame that would look like the one on screen is not drawn again: without a GPU (a software GL
// such as Mesa's llvmpipe) each full-screen layer costs several milliseconds of CPU.
class SdlRenderer : public Renderer {
 public:
  static constexpr SDL_Color kBackground{0x1F, 0x1A, 0x24, SDL_ALPHA_OPAQUE};

  // nullptr with `error` set when no font covering Chinese is installed or it cannot be opened.
  static std::unique_ptr<SdlRenderer> Create(Window& window, std::string& error);

  void RenderFrame(const Runtime& runtime) override;
  // Frames drawn and shown; frames like the one before are not counted.
  std::uint64_t frameCount() const override { return frames_; }
  bool Screenshot(const std::filesystem::path& path, std::string& error) override;

  // Draws and shows a frame, unless it is the one on screen and the window kept it. `richSizeScale`
  // turns <size=N> values into pixels.
  void Draw(std::vector<UIDrawItem> items, float richSizeScale);

  const SpriteTextures& sprites() const { return sprites_; }
  const TextTextures& texts() const { return texts_; }

 private:
  SdlRenderer(Window& window, std::unique_ptr<FontSet> fonts);

  bool LooksLikeShown(const std::vector<UIDrawItem>& items, float richSizeScale) const;
  // Draws the shown list into the back buffer; with `tellLinks` each text with links learns where
  // they went (the items were just built, so their texts are alive).
  void DrawShown(bool tellLinks);
  void DrawPicture(const UIDrawItem& item);
  // Where the text's links went, in window pixels.
  std::vector<Text::LinkBox> DrawText(const UIDrawItem& item, float richSizeScale);

  Window& window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<FontSet> fonts_;
  SpriteTextures sprites_;
  TextTextures texts_;
  std::vector<UIDrawItem> shown_;
  float shownSizeScale_ = 1.0f;
  int shownWidth_ = 0;
  int shownHeight_ = 0;
  std::uint64_t frames_ = 0;
};

}  // namespace rovane
