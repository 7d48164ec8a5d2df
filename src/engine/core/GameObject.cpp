#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace rovane {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_ || destroyed_) return;
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) PropagateActivation(nowActive);
}

void GameObject::PropagateActivation(bool nowActive) {
  Runtime& runtime = scene_->runtime();
  for (const auto& component : components_) {
    if (nowActive) {
      runtime.Activate(*component);
    } else {
      runtime.Deactivate(*component);
    }
  }
  for (GameObject* child : children_) {
    if (child->activeSelf_) child->PropagateActivation(nowActive);
  }
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_) return;
  const bool wasActive = activeInHierarchy();
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive && activeSelf_) PropagateActivation(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates) {
  Component& c = *component;
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  Runtime& runtime = scene_->runtime();
  runtime.Register(c, updates, lateUpdates);
  if (activeInHierarchy()) runtime.Activate(c);
}

}  // namespace rovane
