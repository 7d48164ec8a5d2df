#include "sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIHierarchy.h"
#include "sdl/FontLocator.h"
#include "sdl/SdlPtr.h"
#include "sdl/Window.h"

namespace rovane {

namespace {

constexpr float kChannelMax = 255.0f;
constexpr float kHalf = 0.5f;

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * kChannelMax)); }

struct Placement {
  TextLayout::Align horizontal;
  float vertical;  // 0 top, 0.5 middle, 1 bottom
};

Placement PlacementOf(Text::Alignment alignment) {
  using A = Text::Alignment;
  using H = TextLayout::Align;
  switch (alignment) {
    case A::UpperLeft:
      return {H::Left, 0.0f};
    case A::UpperCenter:
      return {H::Center, 0.0f};
    case A::UpperRight:
      return {H::Right, 0.0f};
    case A::MiddleLeft:
      return {H::Left, kHalf};
    case A::MiddleCenter:
      return {H::Center, kHalf};
    case A::MiddleRight:
      return {H::Right, kHalf};
    case A::LowerLeft:
      return {H::Left, 1.0f};
    case A::LowerCenter:
      return {H::Center, 1.0f};
    case A::LowerRight:
      return {H::Right, 1.0f};
  }
  return {H::Center, kHalf};
}

float HorizontalShare(TextLayout::Align align) {
  return align == TextLayout::Align::Left ? 0.0f : align == TextLayout::Align::Center ? kHalf : 1.0f;
}

float Width(const Rect2D& rect) { return rect.xMax - rect.xMin; }
float Height(const Rect2D& rect) { return rect.yMax - rect.yMin; }

// Whole pixels: what the screen can show of a position.
long Pixel(float value) { return std::lround(value); }

bool SamePixels(const Rect2D& a, const Rect2D& b) {
  return Pixel(a.xMin) == Pixel(b.xMin) && Pixel(a.yMin) == Pixel(b.yMin) && Pixel(a.xMax) == Pixel(b.xMax) &&
         Pixel(a.yMax) == Pixel(b.yMax);
}

bool SameShade(const Color& a, const Color& b) {
  return Channel(a.r) == Channel(b.r) && Channel(a.g) == Channel(b.g) && Channel(a.b) == Channel(b.b) &&
         Channel(a.a) == Channel(b.a);
}

long FilledPixels(const UIDrawItem& item) { return Pixel((item.rect.xMax - item.rect.xMin) * item.fillAmount); }

// Whether two items draw the same pixels: a tween that moves less than a pixel changes nothing on
// screen, so the frame need not be drawn again.
bool SameLook(const UIDrawItem& a, const UIDrawItem& b) {
  return a.kind == b.kind && SamePixels(a.rect, b.rect) && a.sprite == b.sprite && SameShade(a.color, b.color) &&
         FilledPixels(a) == FilledPixels(b) && a.text == b.text && Pixel(a.fontSize) == Pixel(b.fontSize) &&
         a.alignment == b.alignment && a.richText == b.richText && a.bold == b.bold;
}

// Pixels per <size=N> unit: the canvases share the window, so the first one's scale serves all.
float RichSizeScale(const Runtime& runtime) {
  const std::vector<Canvas*> canvases = UIHierarchy::ActiveCanvases(runtime);
  return canvases.empty() ? 1.0f : canvases.front()->scaleFactor();
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(Window& window, std::string& error) {
  const std::optional<FontFace> face = FontLocator::FindChinese(error);
  if (!face) return nullptr;
  std::unique_ptr<FontSet> fonts = FontSet::Open(*face, error);
  if (!fonts) return nullptr;
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, std::move(fonts)));
}

SdlRenderer::SdlRenderer(Window& window, std::unique_ptr<FontSet> fonts)
    : window_(window),
      renderer_(window.sdlRenderer()),
      fonts_(std::move(fonts)),
      sprites_(renderer_),
      texts_(renderer_, *fonts_) {}

void SdlRenderer::RenderFrame(const Runtime& runtime) { Draw(BuildUIDrawList(runtime), RichSizeScale(runtime)); }

void SdlRenderer::Draw(std::vector<UIDrawItem> items, float richSizeScale) {
  const bool redraw = window_.TakeRedrawRequest();
  if (!redraw && frames_ > 0 && LooksLikeShown(items, richSizeScale)) return;
  shown_ = std::move(items);
  shownSizeScale_ = richSizeScale;
  shownWidth_ = window_.drawableWidth();
  shownHeight_ = window_.drawableHeight();
  DrawShown(true);
  SDL_RenderPresent(renderer_);
  sprites_.EndFrame();
  texts_.EndFrame();
  ++frames_;
}

bool SdlRenderer::LooksLikeShown(const std::vector<UIDrawItem>& items, float richSizeScale) const {
  return richSizeScale == shownSizeScale_ && window_.drawableWidth() == shownWidth_ &&
         window_.drawableHeight() == shownHeight_ &&
         std::equal(items.begin(), items.end(), shown_.begin(), shown_.end(), SameLook);
}

void SdlRenderer::DrawShown(bool tellLinks) {
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(renderer_);
  for (const UIDrawItem& item : shown_) {
    if (item.kind == UIDrawItem::Kind::Text) {
      std::vector<Text::LinkBox> links = DrawText(item, shownSizeScale_);
      if (tellLinks && item.source != nullptr) item.source->shownLinks = std::move(links);
    } else {
      DrawPicture(item);
    }
  }
}

void SdlRenderer::DrawPicture(const UIDrawItem& item) {
  const float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
  const SDL_FRect to{item.rect.xMin, item.rect.yMin, Width(item.rect) * fill, Height(item.rect)};
  if (to.w <= 0.0f || to.h <= 0.0f) return;
  const Uint8 r = Channel(item.color.r);
  const Uint8 g = Channel(item.color.g);
  const Uint8 b = Channel(item.color.b);
  const Uint8 a = Channel(item.color.a);
  if (item.sprite == nullptr) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderFillRectF(renderer_, &to);
    return;
  }
  SDL_Texture* texture = sprites_.Get(*item.sprite, Width(item.rect), Height(item.rect));
  if (texture == nullptr) return;
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const SDL_Rect from{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * fill))), height};
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  SDL_RenderCopyF(renderer_, texture, &from, &to);
}

std::vector<Text::LinkBox> SdlRenderer::DrawText(const UIDrawItem& item, float richSizeScale) {
  const Placement placement = PlacementOf(item.alignment);
  TextTextures::Request request;
  request.text = item.text;
  request.fontSize = static_cast<int>(std::lround(item.fontSize));
  request.color = item.color;
  request.bold = item.bold;
  request.richText = item.richText;
  request.sizeScale = richSizeScale;
  request.wrapWidth = static_cast<int>(std::floor(Width(item.rect)));
  request.align = placement.horizontal;
  const TextTextures::Block& block = texts_.Get(request);
  if (block.texture == nullptr) return {};
  // Whole pixels: glyphs drawn between pixels blur.
  const float x =
      item.rect.xMin + (Width(item.rect) - static_cast<float>(block.width)) * HorizontalShare(placement.horizontal);
  const float y = item.rect.yMin + (Height(item.rect) - static_cast<float>(block.height)) * placement.vertical;
  const SDL_Rect to{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), block.width, block.height};
  SDL_SetTextureAlphaMod(block.texture, Channel(item.color.a));
  SDL_RenderCopy(renderer_, block.texture, nullptr, &to);
  std::vector<Text::LinkBox> links = block.links;
  for (Text::LinkBox& link : links) {
    link.rect = {link.rect.xMin + static_cast<float>(to.x), link.rect.yMin + static_cast<float>(to.y),
                 link.rect.xMax + static_cast<float>(to.x), link.rect.yMax + static_cast<float>(to.y)};
  }
  return links;
}

bool SdlRenderer::Screenshot(const std::filesystem::path& path, std::string& error) {
  if (frames_ == 0) {
    error = "cannot save " + path.string() + ": no frame was drawn";
    return false;
  }
  // The back buffer is undefined once shown: the frame is drawn again to be read. The texts drawn
  // may be gone by now, so they are not told where their links are.
  DrawShown(false);
  const SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, shownWidth_, shownHeight_, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0 ||
      IMG_SavePNG(shot.get(), path.string().c_str()) != 0) {
    error = "cannot save " + path.string() + ": " + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace rovane
