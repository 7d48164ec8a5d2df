#include "engine/core/HierarchyIndex.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIHierarchy.h"

namespace rovane {

namespace {

void Add(HierarchyIndex::Tree& tree, GameObject& object, const SpriteRenderer* label) {
  const std::size_t at = tree.nodes.size();
  HierarchyIndex::Node node;
  node.object = &object;
  node.canvas = object.GetComponent<Canvas>();
  node.rect = object.GetComponent<RectTransform>();
  node.sprite = object.GetComponent<SpriteRenderer>();
  node.textMesh = object.GetComponent<TextMesh>();
  node.label = node.sprite != nullptr ? node.sprite : label;
  node.firstGraphic = tree.graphics.size();
  for (const auto& component : object.components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      tree.graphics.push_back({graphic, dynamic_cast<const Image*>(graphic), dynamic_cast<const Text*>(graphic)});
    }
  }
  node.graphicCount = tree.graphics.size() - node.firstGraphic;
  if (node.canvas != nullptr) tree.canvasNodes.push_back(at);
  tree.nodes.push_back(node);
  // By index: the children's vector is not copied.
  for (std::size_t i = 0; i < object.children().size(); ++i) {
    GameObject& child = *object.children()[i];
    if (!child.isDestroyed()) Add(tree, child, tree.nodes[at].label);
  }
  tree.nodes[at].end = tree.nodes.size();
}

std::shared_ptr<const HierarchyIndex::Tree> Build(const Runtime& runtime) {
  auto tree = std::make_shared<HierarchyIndex::Tree>();
  for (const auto& scene : runtime.scenes()) {
    for (GameObject* root : UIHierarchy::Roots(*scene)) Add(*tree, *root, nullptr);
    for (const auto& object : scene->objects()) {
      for (const auto& component : object->components()) {
        if (auto* camera = dynamic_cast<Camera*>(component.get())) tree->cameras.push_back(camera);
      }
    }
  }
  return tree;
}

}  // namespace

std::shared_ptr<const HierarchyIndex::Tree> HierarchyIndex::Current() const {
  if (!tree_ || builtAt_ != runtime_.treeVersion()) {
    tree_ = Build(runtime_);
    builtAt_ = runtime_.treeVersion();
  }
  return tree_;
}

const HierarchyIndex::Node* HierarchyIndex::NodeOf(const Tree& tree, const Canvas& canvas) {
  const auto found = std::find_if(tree.canvasNodes.begin(), tree.canvasNodes.end(),
                                  [&](std::size_t i) { return tree.nodes[i].canvas == &canvas; });
  return found == tree.canvasNodes.end() ? nullptr : &tree.nodes[*found];
}

bool HierarchyIndex::IsCanvas(const Node& node) { return node.canvas != nullptr && !node.canvas->isDestroyed(); }

}  // namespace rovane
