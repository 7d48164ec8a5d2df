#include "sdl/SdlRenderer.h"

#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIHierarchy.h"
#include "sdl/FontLocator.h"
#include "sdl/SdlPtr.h"
#include "sdl/TextFit.h"
#include "sdl/Window.h"

namespace rovane {

namespace {

constexpr float kChannelMax = 255.0f;

// Clamped before scaling, so 1.2 gives 255 instead of overflowing the byte; 0.5 becomes 127.5 and
// rounds to 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * kChannelMax)); }

float Width(const Rect2D& rect) { return rect.xMax - rect.xMin; }
float Height(const Rect2D& rect) { return rect.yMax - rect.yMin; }

// Whole pixels: what the screen can show of a position.
long Pixel(float value) { return std::lround(value); }

// Equal values are asked first: most items are unchanged from one frame to the next, and rounding
// every field of every item every frame costs more than the comparison.
bool SamePixel(float a, float b) { return a == b || Pixel(a) == Pixel(b); }

bool SamePixels(const Rect2D& a, const Rect2D& b) {
  return SamePixel(a.xMin, b.xMin) && SamePixel(a.yMin, b.yMin) && SamePixel(a.xMax, b.xMax) &&
         SamePixel(a.yMax, b.yMax);
}

bool SameChannel(float a, float b) { return a == b || Channel(a) == Channel(b); }

bool SameShade(const Color& a, const Color& b) {
  return SameChannel(a.r, b.r) && SameChannel(a.g, b.g) && SameChannel(a.b, b.b) && SameChannel(a.a, b.a);
}

float FilledWidth(const UIDrawItem& item) { return (item.rect.xMax - item.rect.xMin) * item.fillAmount; }

// A linearly filtered picture may touch the pixel beyond its rectangle's edge.
constexpr int kFilterMargin = 1;
constexpr float kFitMarginShare = TextFit::kFitMarginShare;
// More changed regions than this, once overlapping ones are joined, are drawn as the one rectangle
// around them all: past it, walking the items once per region costs more than the pixels it saves.
constexpr std::size_t kMostRegions = 64;

// The pictures and texts dropped leave free pages between the live blocks of the heap, which the
// allocator keeps; now and then they go back to the system (a pass over the free lists).
constexpr std::uint64_t kFramesBetweenHeapTrims = 300;

void ReturnFreedHeapPages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

bool IsEmpty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

SDL_Rect Around(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  SDL_UnionRect(&a, &b, &both);
  return both;
}

// Regions that overlap become the one rectangle around them, so no pixel is drawn twice, while
// regions apart (the pop-ups over a board's pieces) stay apart and the board between them is not
// drawn again.
std::vector<SDL_Rect> Joined(std::vector<SDL_Rect> regions) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < regions.size(); ++i) {
      for (std::size_t j = i + 1; j < regions.size();) {
        if (SDL_HasIntersection(&regions[i], &regions[j]) == SDL_TRUE) {
          regions[i] = Around(regions[i], regions[j]);
          regions[j] = regions.back();
          regions.pop_back();
          joined = true;
        } else {
          ++j;
        }
      }
    }
  }
  return regions;
}

// Whether two items draw the same pixels: a tween that moves less than a pixel changes nothing on
// screen, so the frame need not be drawn again.
bool SameLook(const UIDrawItem& a, const UIDrawItem& b) {
  return a.kind == b.kind && SamePixels(a.rect, b.rect) && a.sprite == b.sprite && SameShade(a.color, b.color) &&
         SamePixel(FilledWidth(a), FilledWidth(b)) && a.text == b.text && SamePixel(a.fontSize, b.fontSize) &&
         SamePixel(a.fontSize / a.stretch, b.fontSize / b.stretch) && SamePixel(a.outline, b.outline) &&
         SameShade(a.outlineColor, b.outlineColor) && a.alignment == b.alignment && a.richText == b.richText &&
         a.bold == b.bold && a.shrinkToFit == b.shrinkToFit;
}

// Pixels per <size=N> unit: the canvases share the window, so the first one's scale serves all.
float RichSizeScale(const std::vector<Canvas*>& canvases) {
  return canvases.empty() ? 1.0f : canvases.front()->scaleFactor();
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(Window& window, std::string& error) {
  const std::optional<FontFace> face = FontLocator::FindChinese(error);
  if (!face) return nullptr;
  std::unique_ptr<FontSet> fonts = FontSet::Open(*face, error);
  if (!fonts) return nullptr;
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, std::move(fonts)));
}

// Members are built in the order the header declares them, and `texts_` relies on it: it takes
// `*fonts_`, so the fonts must exist first and go last. The SDL renderer comes from the window and
// is not released here, so the window must outlive this object.
SdlRenderer::SdlRenderer(Window& window, std::unique_ptr<FontSet> fonts)
    : window_(window),
      renderer_(window.sdlRenderer()),
      fonts_(std::move(fonts)),
      sprites_(renderer_),
      texts_(renderer_, *fonts_),
      keepsFrame_([this] {
        SDL_RendererInfo info;
        // A failed query counts as a target that does not keep its frame, so each drawn frame is
        // then a full one.
        return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
      }()) {}

void SdlRenderer::RenderFrame(const Runtime& runtime) {
  const std::vector<Canvas*> canvases = UIHierarchy::ActiveCanvases(runtime);
  Draw(BuildUIDrawList(runtime, canvases), RichSizeScale(canvases));
}

void SdlRenderer::Draw(std::vector<UIDrawItem> items, float richSizeScale) {
  if (!window_.Showing()) {
    missedFrames_ = true;
    return;
  }
  if (++gameFrames_ % kFramesBetweenHeapTrims == 0) ReturnFreedHeapPages();
  const bool redraw = window_.TakeRedrawRequest() || std::exchange(missedFrames_, false);
  if (!redraw && frames_ > 0 && LooksLikeShown(items, richSizeScale)) {
    // Pictures age by the game's frames, shown or not: a calm screen presents a few frames a
    // second, and the launch animations' many frames would otherwise stay for a minute.
    sprites_.EndFrame();
    return;
  }
  const bool partial = keepsFrame_ && !redraw && frames_ > 0 && richSizeScale == shownSizeScale_ &&
                       window_.drawableWidth() == shownWidth_ && window_.drawableHeight() == shownHeight_;
  shownSizeScale_ = richSizeScale;
  // Each text is looked up once a frame: its texture and place serve the bounds and the drawing.
  std::vector<SDL_Rect> bounds;
  std::vector<PlacedText> texts;
  bounds.reserve(items.size());
  texts.reserve(items.size());
  for (const UIDrawItem& item : items) {
    texts.push_back(item.kind == UIDrawItem::Kind::Text ? PlaceText(item) : PlacedText{});
    bounds.push_back(item.kind == UIDrawItem::Kind::Text ? texts.back().to : PictureBounds(item));
  }
  const std::vector<SDL_Rect> damage = partial ? Damage(items, bounds) : std::vector<SDL_Rect>{};
  shown_ = std::move(items);
  shownBounds_ = std::move(bounds);
  shownTexts_ = std::move(texts);
  shownWidth_ = window_.drawableWidth();
  shownHeight_ = window_.drawableHeight();
  drawnPixels_ = 0;
  if (partial) {
    for (const SDL_Rect& region : damage) DrawRegion(region);
  } else {
    DrawShown();
    drawnPixels_ = static_cast<std::uint64_t>(shownWidth_) * static_cast<std::uint64_t>(shownHeight_);
  }
  TellLinks();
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

SDL_Rect SdlRenderer::PictureBounds(const UIDrawItem& item) {
  const float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
  const float width = Width(item.rect) * fill;
  if (width <= 0.0f || Height(item.rect) <= 0.0f) return {};
  const int left = static_cast<int>(std::floor(item.rect.xMin)) - kFilterMargin;
  const int top = static_cast<int>(std::floor(item.rect.yMin)) - kFilterMargin;
  const int right = static_cast<int>(std::ceil(item.rect.xMin + width)) + kFilterMargin;
  const int bottom = static_cast<int>(std::ceil(item.rect.yMax)) + kFilterMargin;
  return {left, top, right - left, bottom - top};
}

std::vector<SDL_Rect> SdlRenderer::Damage(const std::vector<UIDrawItem>& items,
                                          const std::vector<SDL_Rect>& bounds) const {
  std::vector<SDL_Rect> damage;
  const auto add = [&damage](const SDL_Rect& rect) {
    if (!IsEmpty(rect)) damage.push_back(rect);
  };
  if (items.size() == shown_.size()) {
    // The same items, some of which moved, grew or changed their look.
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (SameLook(shown_[i], items[i])) continue;
      add(shownBounds_[i]);
      add(bounds[i]);
    }
  } else {
    // Items came or went: what lies between the unchanged first and last ones changed.
    const std::size_t common = std::min(items.size(), shown_.size());
    std::size_t front = 0;
    while (front < common && SameLook(shown_[front], items[front])) ++front;
    std::size_t back = 0;
    while (back < common - front && SameLook(shown_[shown_.size() - 1 - back], items[items.size() - 1 - back])) ++back;
    for (std::size_t i = front; i < shown_.size() - back; ++i) add(shownBounds_[i]);
    for (std::size_t i = front; i < items.size() - back; ++i) add(bounds[i]);
  }
  damage = Joined(std::move(damage));
  if (damage.size() <= kMostRegions) return damage;
  SDL_Rect all = damage.front();
  for (const SDL_Rect& rect : damage) all = Around(all, rect);
  return {all};
}

void SdlRenderer::DrawShown() {
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(renderer_);
  for (std::size_t i = 0; i < shown_.size(); ++i) DrawItem(i);
}

void SdlRenderer::DrawRegion(const SDL_Rect& region) {
  const SDL_Rect window{0, 0, shownWidth_, shownHeight_};
  SDL_Rect clip{};
  if (SDL_IntersectRect(&region, &window, &clip) == SDL_FALSE) return;
  SDL_RenderSetClipRect(renderer_, &clip);
  drawnPixels_ += static_cast<std::uint64_t>(clip.w) * static_cast<std::uint64_t>(clip.h);
  // Cleared by a fill: SDL_RenderClear ignores the clip rectangle.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderFillRect(renderer_, &clip);
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (SDL_HasIntersection(&shownBounds_[i], &clip) == SDL_TRUE) DrawItem(i);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::TellLinks() {
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    const UIDrawItem& item = shown_[i];
    if (item.kind != UIDrawItem::Kind::Text || item.source == nullptr) continue;
    const PlacedText& placed = shownTexts_[i];
    std::vector<Text::LinkBox> links;
    if (placed.block != nullptr) links = placed.block->links;
    for (Text::LinkBox& link : links) {
      link.rect = {static_cast<float>(placed.to.x) + link.rect.xMin * item.stretch,
                   static_cast<float>(placed.to.y) + link.rect.yMin * item.stretch,
                   static_cast<float>(placed.to.x) + link.rect.xMax * item.stretch,
                   static_cast<float>(placed.to.y) + link.rect.yMax * item.stretch};
    }
    item.source->shownLinks = std::move(links);
  }
}

void SdlRenderer::DrawItem(std::size_t index) {
  const UIDrawItem& item = shown_[index];
  if (item.kind != UIDrawItem::Kind::Text) {
    DrawPicture(item);
    return;
  }
  const PlacedText& placed = shownTexts_[index];
  if (placed.texture == nullptr) return;
  SDL_SetTextureAlphaMod(placed.texture, Channel(item.color.a));
  SDL_RenderCopy(renderer_, placed.texture, nullptr, &placed.to);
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
    // The blend mode is renderer state too: DrawRegion leaves it at NONE, which would make a
    // translucent fill overwrite what is under it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderFillRectF(renderer_, &to);
    return;
  }
  // Asked for at the size of the whole rectangle; the fill is applied by cropping below.
  SDL_Texture* texture = sprites_.Get(*item.sprite, Width(item.rect), Height(item.rect));
  if (texture == nullptr) return;
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // Source and target shrink by the same share, so the picture is cut off at the right and not
  // squeezed: a texture 64 wide at fill 0.25 shows its first 16 columns. At least one column is
  // copied, so a tiny fill still shows something.
  const SDL_Rect from{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * fill))), height};
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  SDL_RenderCopyF(renderer_, texture, &from, &to);
}

const TextTextures::Block& SdlRenderer::Fitted(TextTextures::Request& request, const UIDrawItem& item) {
  // For a 200 by 40 rectangle the margin is 40 * 0.08 = 3.2, rounded up to 4, leaving 192 of
  // width. The height is not reduced.
  const int margin = static_cast<int>(std::ceil(std::min(Width(item.rect), Height(item.rect)) * kFitMarginShare));
  const int width = static_cast<int>(std::floor(Width(item.rect))) - 2 * margin;
  const int height = static_cast<int>(std::floor(Height(item.rect)));
  request.wrapWidth = std::max(width, 1);
  // The lower limit for shrinking, a share of the requested size and at least 1.
  const int smallest = static_cast<int>(std::floor(static_cast<float>(request.fontSize) * Text::kSmallestFitShare));
  return texts_.GetFitted(request, width, height, std::max(smallest, 1));
}

SdlRenderer::PlacedText SdlRenderer::PlaceText(const UIDrawItem& item) {
  const TextFit::Placement placement = TextFit::PlacementOf(item.alignment);
  TextTextures::Request request;
  request.text = item.text;
  // A stretched text is rendered at its unscaled size and drawn scaled.
  request.fontSize = static_cast<int>(std::lround(item.fontSize / item.stretch));
  request.color = item.color;
  request.bold = item.bold;
  request.richText = item.richText;
  request.sizeScale = shownSizeScale_;
  request.wrapWidth = static_cast<int>(std::floor(Width(item.rect)));
  request.align = placement.horizontal;
  request.outline = static_cast<int>(std::lround(item.outline / item.stretch));
  request.outlineColor = item.outlineColor;
  const TextTextures::Block& block = item.shrinkToFit ? Fitted(request, item) : texts_.Get(request);
  if (block.texture == nullptr) return {};
  const float width = static_cast<float>(block.width) * item.stretch;
  const float height = static_cast<float>(block.height) * item.stretch;
  // Whole pixels: glyphs drawn between pixels blur.
  const float x = item.rect.xMin + (Width(item.rect) - width) * TextFit::HorizontalShare(placement.horizontal);
  const float y = item.rect.yMin + (Height(item.rect) - height) * placement.vertical;
  return {block.texture,
          SDL_Rect{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                   static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))},
          &block};
}

bool SdlRenderer::Screenshot(const std::filesystem::path& path, std::string& error) {
  if (frames_ == 0) {
    error = "cannot save " + path.string() + ": no frame was drawn";
    return false;
  }
  // A GL back buffer is undefined once shown: the frame is drawn again to be read. The software
  // renderer's surface is the frame on screen.
  if (!keepsFrame_) DrawShown();
  // Sized as the last drawn frame, which may differ from the window's present size.
  const SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, shownWidth_, shownHeight_, 32, SDL_PIXELFORMAT_ARGB8888));
  // The steps run in order and stop at the first failure, whose SDL error goes into the message.
  // The pixel format matches the surface's, so rows can be read straight into it.
  if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0 ||
      IMG_SavePNG(shot.get(), path.string().c_str()) != 0) {
    error = "cannot save " + path.string() + ": " + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace rovane
