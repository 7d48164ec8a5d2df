#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace rovane {

class Runtime;

// Owns the objects of one loaded scene.
class Scene {
 public:
  Scene(Runtime& runtime, std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  Runtime& runtime() const { return *runtime_; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // The first active object of that name, or nullptr.
  GameObject* Find(std::string_view name) const;

  template <typename T>
  T* FindObjectOfType() const {
    for (const auto& object : objects_) {
      if (object->isDestroyed() || !object->activeInHierarchy()) continue;
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class Runtime;

  // Hands an object, with its children, to another scene (objects that survive a scene load).
  void MoveTo(GameObject& object, Scene& target);
  void RemoveDestroyed();

  Runtime* runtime_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace rovane
