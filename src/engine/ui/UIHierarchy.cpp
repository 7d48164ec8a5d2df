#include "engine/ui/UIHierarchy.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/HierarchyIndex.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace rovane {

namespace {

// The object's name, with its sibling index when a sibling has the same name.
std::string PathStep(const GameObject& object, const std::vector<GameObject*>& siblings) {
  std::size_t index = 0;
  bool repeated = false;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i] == &object) index = i;
    if (siblings[i] != &object && siblings[i]->name() == object.name()) repeated = true;
  }
  return repeated ? object.name() + "#" + std::to_string(index) : object.name();
}

}  // namespace

std::vector<GameObject*> UIHierarchy::Roots(const Scene& scene) {
  std::vector<GameObject*> roots;
  for (const auto& object : scene.objects()) {
    if (object->parent() == nullptr && !object->isDestroyed()) roots.push_back(object.get());
  }
  return roots;
}

void UIHierarchy::ForEachObject(const Runtime& runtime, const Visitor& visit) {
  for (const auto& scene : runtime.scenes()) {
    for (GameObject* root : Roots(*scene)) ForEachBelow(*root, visit);
  }
}

void UIHierarchy::ForEachBelow(GameObject& root, const Visitor& visit) {
  if (root.isDestroyed() || !visit(root)) return;
  // By index, without a copy: a visitor may add children.
  for (std::size_t i = 0; i < root.children().size(); ++i) ForEachBelow(*root.children()[i], visit);
}

std::vector<Canvas*> UIHierarchy::ActiveCanvases(const Runtime& runtime) {
  const std::shared_ptr<const HierarchyIndex::Tree> tree = runtime.hierarchy().Current();
  std::vector<Canvas*> canvases;
  // A destroyed object's children were destroyed with it, so only the canvas's own object needs
  // asking.
  for (const std::size_t i : tree->canvasNodes) {
    const HierarchyIndex::Node& node = tree->nodes[i];
    if (HierarchyIndex::IsCanvas(node) && !node.object->isDestroyed() && node.object->activeInHierarchy()) {
      canvases.push_back(node.canvas);
    }
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

void UIHierarchy::ForEachDrawn(const Canvas& canvas, const std::function<void(GameObject&)>& visit) {
  const std::shared_ptr<const HierarchyIndex::Tree> tree = canvas.runtime().hierarchy().Current();
  HierarchyIndex::ForEachDrawn(*tree, canvas, [&](const HierarchyIndex::Node& node) { visit(*node.object); });
}

std::string UIHierarchy::PathOf(const GameObject& object) {
  const GameObject* parent = object.parent();
  if (parent == nullptr) return object.scene().name() + "/" + PathStep(object, Roots(object.scene()));
  return PathOf(*parent) + "/" + PathStep(object, parent->children());
}

}  // namespace rovane
