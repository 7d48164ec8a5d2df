#include "sdl/TextFit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RichText.h"

namespace rovane {
namespace {

constexpr float kHalf = 0.5f;

TextLayout Lay(const UIDrawItem& item, FontSet& fonts, int fontSize, int wrapWidth, TextLayout::Align align) {
  const RichText::Style base{fontSize, item.color, item.bold};
  return TextLayout::Build(RichText::Parse(item.text, base, item.richText, item.fontScale), base, fonts, wrapWidth,
                           align);
}

}  // namespace

TextFit::Placement TextFit::PlacementOf(Text::Alignment alignment) {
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

float TextFit::HorizontalShare(TextLayout::Align align) {
  return align == TextLayout::Align::Left ? 0.0f : align == TextLayout::Align::Center ? kHalf : 1.0f;
}

TextFit TextFit::Of(const UIDrawItem& item, FontSet& fonts) {
  const float rectWidth = item.rect.xMax - item.rect.xMin;
  const float rectHeight = item.rect.yMax - item.rect.yMin;
  const Placement placement = PlacementOf(item.alignment);
  const int outline = 2 * std::max(static_cast<int>(std::lround(item.outline)), 0);
  TextFit fit;
  fit.fontSize = static_cast<int>(std::lround(item.fontSize / item.stretch));
  int width = static_cast<int>(std::floor(rectWidth));
  int height = static_cast<int>(std::floor(rectHeight));
  // As the renderer lays it: a world text, with no width, stays on one line.
  int wrap = width;
  if (item.shrinkToFit) {
    const int margin = static_cast<int>(std::ceil(std::min(rectWidth, rectHeight) * kFitMarginShare));
    width -= 2 * margin;
    wrap = std::max(width, 1);
    const int smallest =
        std::max(static_cast<int>(std::floor(static_cast<float>(fit.fontSize) * Text::kSmallestFitShare)), 1);
    for (; fit.fontSize > smallest; --fit.fontSize) {
      const TextLayout layout = Lay(item, fonts, fit.fontSize, wrap, placement.horizontal);
      if (layout.width + outline <= width && layout.height + outline <= height) break;
    }
  }
  const TextLayout layout = Lay(item, fonts, fit.fontSize, wrap, placement.horizontal);
  fit.width = layout.width + outline;
  fit.height = layout.height + outline;
  fit.fits = fit.width <= width && fit.height <= height;
  // A stretched text is drawn at its block's size times the stretch.
  const float drawnWidth = static_cast<float>(fit.width) * item.stretch;
  const float drawnHeight = static_cast<float>(fit.height) * item.stretch;
  const float x = item.rect.xMin + (rectWidth - drawnWidth) * HorizontalShare(placement.horizontal);
  const float y = item.rect.yMin + (rectHeight - drawnHeight) * placement.vertical;
  fit.drawn = Rect2D{x, y, x + drawnWidth, y + drawnHeight};
  return fit;
}

}  // namespace rovane
