#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace rovane {

class Camera;
class Canvas;
class Image;
class RectTransform;
class Runtime;
class SpriteRenderer;
class Text;
class TextMesh;
class Graphic;

// The loaded scenes' objects flattened in hierarchy order (UIHierarchy's), each with the components
// that drawing, hit tests and the main camera look for, found once. Frames read it instead of
// walking the tree and casting every component: it is built again only when the tree's shape
// changed (an object made, reparented, handed to another scene or freed, a component added, a
// scene loaded), which the runtime counts. What changes from frame to frame without changing the
// shape (objects switched on and off or destroyed, colours, texts, positions, sorting orders) is
// read from the objects themselves by whoever walks it.
class HierarchyIndex {
 public:
  struct Node {
    GameObject* object = nullptr;
    // Past the object's last descendant: where a walk goes on when it skips the object.
    std::size_t end = 0;
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
    SpriteRenderer* sprite = nullptr;
    TextMesh* textMesh = nullptr;
    // The nearest sprite renderer at or above the object: the one a world text draws with.
    const SpriteRenderer* label = nullptr;
    // The object's graphics, in component order: graphics[firstGraphic, firstGraphic + graphicCount).
    std::size_t firstGraphic = 0;
    std::size_t graphicCount = 0;
  };
  // A graphic component, with what it is besides.
  struct GraphicEntry {
    Graphic* graphic = nullptr;
    const Image* image = nullptr;
    const Text* text = nullptr;
  };
  struct Tree {
    std::vector<Node> nodes;
    std::vector<GraphicEntry> graphics;
    // The cameras in the order a search of the scenes' objects meets them (scene, then creation).
    std::vector<Camera*> cameras;
    // The nodes that hold a canvas, in hierarchy order.
    std::vector<std::size_t> canvasNodes;
  };

  explicit HierarchyIndex(const Runtime& runtime) : runtime_(runtime) {}

  // The tree as it is now. A caller that may change the tree while walking it keeps the pointer:
  // the tree it walks stays whole.
  std::shared_ptr<const Tree> Current() const;
  // The node of a canvas's object, or nullptr.
  static const Node* NodeOf(const Tree& tree, const Canvas& canvas);
  // Whether the node's object holds a canvas that is not destroyed.
  static bool IsCanvas(const Node& node);

  // Visits every node not under a switched-off or destroyed object (nor one itself); `visit` returns
  // whether to go on below the node.
  template <typename Visit>
  static void ForEachLive(const Tree& tree, std::size_t from, std::size_t to, Visit visit);
  // The nodes a canvas draws, in draw order (UIHierarchy::ForEachDrawn's): `visit(node)` for the
  // canvas's own and every live one below it, a nested canvas's excepted.
  template <typename Visit>
  static void ForEachDrawn(const Tree& tree, const Canvas& canvas, Visit visit);

 private:
  const Runtime& runtime_;
  mutable std::shared_ptr<const Tree> tree_;
  mutable std::uint64_t builtAt_ = 0;
};

template <typename Visit>
void HierarchyIndex::ForEachLive(const Tree& tree, std::size_t from, std::size_t to, Visit visit) {
  for (std::size_t i = from; i < to;) {
    const Node& node = tree.nodes[i];
    const bool live = node.object->activeSelf() && !node.object->isDestroyed();
    i = live && visit(node) ? i + 1 : node.end;
  }
}

template <typename Visit>
void HierarchyIndex::ForEachDrawn(const Tree& tree, const Canvas& canvas, Visit visit) {
  const Node* root = NodeOf(tree, canvas);
  if (root == nullptr || !root->object->activeInHierarchy()) return;
  ForEachLive(tree, static_cast<std::size_t>(root - tree.nodes.data()), root->end, [&](const Node& node) {
    if (&node != root && IsCanvas(node)) return false;
    visit(node);
    return true;
  });
}

}  // namespace rovane
