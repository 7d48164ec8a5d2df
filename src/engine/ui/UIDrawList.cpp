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

// Negative alpha counts as invisible too.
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
  std::vector<UIDrawItem> world;
  // Sorted by index, so that the items themselves are moved once.
  std::vector<std::pair<int, std::size_t>> order;
  HierarchyIndex::ForEachLive(tree, 0, tree.nodes.size(), [&](const HierarchyIndex::Node& node) {
    if (HierarchyIndex::IsCanvas(node)) return false;
    const SpriteRenderer* renderer = node.sprite;
    if (renderer != nullptr && renderer->sprite != nullptr && Visible(renderer->color)) {
      order.emplace_back(renderer->sortingOrder, world.size());
      world.push_back(WorldSprite(*renderer, *camera));
    }
    const TextMesh* text = node.textMesh;
    if (text != nullptr && !text->text.empty() && Visible(text->color)) {
      order.emplace_back(node.label != nullptr ? node.label->sortingOrder : 0, world.size());
      world.push_back(WorldText(*text, *camera));
    }
    return true;
  });
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [sortingOrder, index] : order) items.push_back(std::move(world[index]));
}

// An image that keeps its sprite's aspect fits it inside the rectangle, centred.
Rect2D FitAspect(const Rect2D& rect, const Sprite& sprite) {
  const float width = rect.xMax - rect.xMin;
  const float height = rect.yMax - rect.yMin;
  // A side of zero or less has no usable aspect, so the rectangle stays as it is.
  if (sprite.width <= 0 || sprite.height <= 0 || width <= 0.0f || height <= 0.0f) return rect;
  const float aspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
  // A square sprite in a 200x100 rectangle gets min(200, 100) = 100 for both sides, and x moves in
  // by 50. In a 100x200 one the width limits instead, and y moves in by 50.
  const float fittedWidth = std::min(width, height * aspect);
  const float fittedHeight = fittedWidth / aspect;
  const float x = rect.xMin + (width - fittedWidth) * kHalf;
  const float y = rect.yMin + (height - fittedHeight) * kHalf;
  return {x, y, x + fittedWidth, y + fittedHeight};
}

UIDrawItem UiImage(const Image& image, const Rect2D& screenRect) {
  UIDrawItem item;
  item.kind = UIDrawItem::Kind::Image;
  item.object = &image.gameObject();
  item.rect = screenRect;
  if (image.preserveAspect && image.sprite != nullptr) item.rect = FitAspect(item.rect, *image.sprite);
  item.sprite = image.sprite;
  item.color = image.color;
  item.fillAmount = image.type == Image::Type::Filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
  return item;
}

UIDrawItem UiText(const Text& text, const Rect2D& screenRect, float canvasScale, const Canvas& canvas) {
  UIDrawItem item;
  item.kind = UIDrawItem::Kind::Text;
  item.rect = screenRect;
  item.color = text.color;
  item.text = text.text;
  if (text.richText && !text.links.empty()) {
    item.text = RichText::Linked(text.text, text.links);
    item.source = &text;
  }
  item.fontScale = canvas.scaleFactor() * canvasScale;
  item.fontSize = static_cast<float>(text.fontSize) * item.fontScale;
  item.alignment = text.alignment;
  item.richText = text.richText;
  item.bold = text.bold;
  item.shrinkToFit = text.shrinkToFit;
  item.overlay = text.overlay;
  item.object = &text.gameObject();
  return item;
}

// Each object is placed once, from the placement of its nearest parent with a RectTransform or
// a Canvas (the open ones are kept on a stack): what RectTransform::ScreenRect would find by
// walking up from every object.
void AddCanvas(const HierarchyIndex::Tree& tree, const Canvas& canvas, std::vector<UIDrawItem>& items) {
  struct Open {
    std::size_t end;
    RectTransform::Placement placed;
  };
  std::vector<Open> open;
  HierarchyIndex::ForEachDrawn(tree, canvas, [&](const HierarchyIndex::Node& node) {
    const std::size_t at = static_cast<std::size_t>(&node - tree.nodes.data());
    while (!open.empty() && open.back().end <= at) open.pop_back();
    if (HierarchyIndex::IsCanvas(node)) {
      open.push_back({node.end, RectTransform::Whole(*node.canvas)});
    } else if (node.rect != nullptr) {
      open.push_back({node.end, node.rect->PlaceIn(open.empty() ? RectTransform::Placement{} : open.back().placed)});
    }
    if (node.rect == nullptr) return;
    const RectTransform::Placement& placed = open.back().placed;
    const Rect2D screenRect = canvas.ToScreen(RectTransform::InCanvas(placed));
    for (std::size_t i = node.firstGraphic; i < node.firstGraphic + node.graphicCount; ++i) {
      const HierarchyIndex::GraphicEntry& entry = tree.graphics[i];
      if (entry.graphic->isDestroyed()) continue;
      if (entry.image != nullptr && Visible(entry.image->color)) items.push_back(UiImage(*entry.image, screenRect));
      if (entry.text != nullptr && !entry.text->text.empty() && Visible(entry.text->color)) {
        items.push_back(UiText(*entry.text, screenRect, placed.scale.y, canvas));
      }
    }
  });
}

}  // namespace

std::vector<UIDrawItem> BuildUIDrawList(const Runtime& runtime) {
  return BuildUIDrawList(runtime, UIHierarchy::ActiveCanvases(runtime));
}

std::vector<UIDrawItem> BuildUIDrawList(const Runtime& runtime, const std::vector<Canvas*>& canvases) {
  const std::shared_ptr<const HierarchyIndex::Tree> tree = runtime.hierarchy().Current();
  std::vector<UIDrawItem> items;
  AddWorld(*tree, Camera::Main(), items);
  for (const Canvas* canvas : canvases) AddCanvas(*tree, *canvas, items);
  return items;
}

}  // namespace rovane
