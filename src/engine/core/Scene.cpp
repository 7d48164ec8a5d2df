#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace rovane {

Scene::Scene(Runtime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  runtime_->NoteTreeChanged();
  if (parent != nullptr) object.SetParent(parent);
  return object;
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (!object->isDestroyed() && object->name() == name && object->activeInHierarchy()) return object.get();
  }
  return nullptr;
}

void Scene::MoveTo(GameObject& object, Scene& target) {
  for (GameObject* child : object.children()) MoveTo(*child, target);
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
  if (it == objects_.end()) return;
  object.scene_ = &target;
  target.objects_.push_back(std::move(*it));
  objects_.erase(it);
  runtime_->NoteTreeChanged();
}

void Scene::RemoveDestroyed() {
  if (std::erase_if(objects_, [](const auto& o) { return o->isDestroyed(); }) > 0) runtime_->NoteTreeChanged();
}

}  // namespace rovane
