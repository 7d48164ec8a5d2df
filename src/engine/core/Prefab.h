#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace rovane {

// A recipe for an object: the scene builder describes a template's components and children once,
// and the game stamps out copies of it (slots, pieces, list entries).
class Prefab {
 public:
  using Build = std::function<void(GameObject&)>;

  Prefab() = default;
  Prefab(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

  // A new active object under `parent`, at local position zero and scale one, built by the recipe.
  GameObject& Instantiate(GameObject& parent) const {
    GameObject& object = parent.scene().CreateObject(name_, &parent);
    if (build_) build_(object);
    return object;
  }

 private:
  std::string name_;
  Build build_;
};

}  // namespace rovane
