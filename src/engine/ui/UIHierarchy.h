#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rovane {

class Canvas;
class GameObject;
class Runtime;
class Scene;

// The orders in which the UI and the world are drawn, shared by drawing, hit testing and the tree
// view: scenes in load order, roots in creation order, then depth first, parents before children
// and earlier siblings before later ones. Destroyed objects are never visited.
class UIHierarchy {
 public:
  // Returns whether to go on below the object.
  using Visitor = std::function<bool(GameObject&)>;

  static std::vector<GameObject*> Roots(const Scene& scene);
  static void ForEachObject(const Runtime& runtime, const Visitor& visit);
  // `root` first, then below it.
  static void ForEachBelow(GameObject& root, const Visitor& visit);
  // The canvases on active objects, back to front: by sortingOrder, ties in hierarchy order.
  static std::vector<Canvas*> ActiveCanvases(const Runtime& runtime);
  // The active objects a canvas draws, in draw order; a nested canvas draws its own.
  static void ForEachDrawn(const Canvas& canvas, const std::function<void(GameObject&)>& visit);
  // "Scene/Root/Child", a name shared by siblings with its sibling index ("Slot#3"): how tools and
  // test failures name an object.
  static std::string PathOf(const GameObject& object);
};

}  // namespace rovane
