#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyIndex.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RichText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIHierarchy.h"
#include "engine/ui/WorldItemPlacement.h"

namespace rovane {

namespace {

constexpr float kHalf = 0.5f;

bool Visible(const Color& color) { return color.a > 0.0f; }

UIDrawItem WorldSprite(const SpriteRenderer& renderer, const Camera& camera) {
  UIDrawItem item;
  item.kind = UIDrawItem::Kind::Sprite;
  item.rect = WorldItemPlacement::SpriteRect(renderer, camera);
  item.sprite = renderer.sprite;
  item.color = renderer.color;
  item.object = &renderer.gameObject();
  return item;
}

UIDrawItem WorldText(const TextMesh& text, const Camera& camera) {
  UIDrawItem item;
  item.kind = UIDrawItem::Kind::Text;
  item.rect = WorldItemPlacement::TextRect(text, camera);
  item.color = text.color;
  item.text = text.text;
  item.fontSize = item.rect.yMax - item.rect.yMin;
  item.fontScale = text.fontSize == 0 ? 0.0f : item.fontSize / static_cast<float>(text.fontSize);
  const float scale = text.gameObject().lossyScale().y;
  item.stretch = scale > 0.0f ? scale : 1.0f;
  item.outline = static_cast<float>(text.outline) * item.fontScale;
  item.outlineColor = text.outlineColor;
  item.richText = true;
  item.object = &text.gameObject();
  return item;
}

// A world text has no order of its own: it draws with the sprite it labels, the nearest
// SpriteRenderer on its object or above it.
void AddWorld(const HierarchyIndex::Tree& tree, const Camera* camera, std::vector<UIDrawItem>& items) {
  if (camera == nullptr) return;
  std::vector<std::pair<int, UIDrawItem>> ordered;
  HierarchyIndex::ForEachLive(tree, 0, tree.nodes.size(), [&](const HierarchyIndex::Node& node) {
    if (HierarchyIndex::IsCanvas(node)) return false;
    const SpriteRenderer* renderer = node.sprite;
    if (renderer != nullptr && renderer->sprite != nullptr && Visible(renderer->color)) {
      ordered.emplace_back(renderer->sortingOrder, WorldSprite(*renderer, *camera));
    }
    const TextMesh* text = node.textMesh;
    if (text != nullptr && !text->text.empty() && Visible(text->color)) {
      ordered.emplace_back(node.label != nullptr ? node.label->sortingOrder : 0, WorldText(*text, *camera));
    }
    return true;
  });
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& entry : ordered) items.push_back(std::move(entry.second));
}

// An image that keeps its sprite's aspect fits it inside the rectangle, centred.
Rect2D FitAspect(const Rect2D& rect, const Sprite& sprite) {
  const float width = rect.xMax - rect.xMin;
  const float height = rect.yMax - rect.yMin;
  if (sprite.width <= 0 || sprite.height <= 0 || width <= 0.0f || height <= 0.0f) return rect;
  const float aspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
  const float fittedWidth = std::min(width, height * aspect);
  const float fittedHeight = fittedWidth / aspect;
  const float x = rect.xMin + (width - fittedWidth) * kHalf;
  const float y = rect.yMin + (height - fittedHeight) * kHalf;
  return {x, y, x + fittedWidth, y + fittedHeight};
}

UIDrawItem UiImage(const Image& image, const RectTransform& rect) {
  UIDrawItem item;
  item.kind = UIDrawItem::Kind::Image;
  item.object = &image.gameObject();
  item.rect = rect.ScreenRect();
  if (image.preserveAspect && image.sprite != nullptr) item.rect = FitAspect(item.rect, *image.sprite);
  item.sprite = image.sprite;
  item.color = image.color;
  item.fillAmount = image.type == Image::Type::Filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
  return item;
}

UIDrawItem UiText(const Text& text, const RectTransform& rect, const Canvas& canvas) {
  UIDrawItem item;
  item.kind = UIDrawItem::Kind::Text;
  item.rect = rect.ScreenRect();
  item.color = text.color;
  item.text = text.text;
  if (text.richText && !text.links.empty()) {
    item.text = RichText::Linked(text.text, text.links);
    item.source = &text;
  }
  item.fontScale = canvas.scaleFactor() * rect.canvasScale().y;
  item.fontSize = static_cast<float>(text.fontSize) * item.fontScale;
  item.alignment = text.alignment;
  item.richText = text.richText;
  item.bold = text.bold;
  item.shrinkToFit = text.shrinkToFit;
  item.overlay = text.overlay;
  item.object = &text.gameObject();
  return item;
}

void AddCanvas(const HierarchyIndex::Tree& tree, const Canvas& canvas, std::vector<UIDrawItem>& items) {
  HierarchyIndex::ForEachDrawn(tree, canvas, [&](const HierarchyIndex::Node& node) {
    const RectTransform* rect = node.rect;
    if (rect == nullptr) return;
    for (std::size_t i = node.firstGraphic; i < node.firstGraphic + node.graphicCount; ++i) {
      const HierarchyIndex::GraphicEntry& entry = tree.graphics[i];
      if (entry.graphic->isDestroyed()) continue;
      if (entry.image != nullptr && Visible(entry.image->color)) items.push_back(UiImage(*entry.image, *rect));
      if (entry.text != nullptr && !entry.text->text.empty() && Visible(entry.text->color)) {
        items.push_back(UiText(*entry.text, *rect, canvas));
      }
    }
  });
}

}  // namespace

std::vector<UIDrawItem> BuildUIDrawList(const Runtime& runtime) {
  const std::shared_ptr<const HierarchyIndex::Tree> tree = runtime.hierarchy().Current();
  std::vector<UIDrawItem> items;
  AddWorld(*tree, Camera::Main(), items);
  for (const Canvas* canvas : UIHierarchy::ActiveCanvases(runtime)) AddCanvas(*tree, *canvas, items);
  return items;
}

}  // namespace rovane
