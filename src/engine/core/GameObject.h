#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace rovane {

class Scene;
class Physics2D;

// A named node of a scene: its own active flag, a parent and children, a transform and the
// components that give it behaviour.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  Scene& scene() const { return *scene_; }
  // Write access may move the object, so it tells the triggers below it to look again.
  Transform& transform() {
    if (collidersInTree_ != 0) NoteCollidersMoved();
    return transform_;
  }
  const Transform& transform() const { return transform_; }

  // World placement: no rotation, so world = parent's world position + parent's world scale * local.
  Vector3 position() const;
  void SetPosition(const Vector3& world);
  Vector3 lossyScale() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  void SetParent(GameObject* parent);

  bool isDestroyed() const { return destroyed_; }

  // Adds a component; Awake and OnEnable run at once when the object is active.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned), FrameHooks{Declares(&T::Update), Declares(&T::LateUpdate), Declares(&T::OnPresent)});
    return component;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->isDestroyed()) return typed;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Physics2D;
  friend class Runtime;

  // A class that declares its own Update names it through its own type (`&T::Update` is then not
  // Component's), so the runtime only visits the components that do per-frame work.
  template <typename Hook>
  static constexpr bool Declares(Hook /*hook*/) {
    return !std::is_same_v<Hook, void (Component::*)()>;
  }

  // The per-frame hooks a component's class declares for itself.
  struct FrameHooks {
    bool update;
    bool lateUpdate;
    bool present;
  };
  void Attach(std::unique_ptr<Component> component, FrameHooks hooks);
  void PropagateActivation(bool nowActive);

  // Trigger messages reach every enabled component of the object.
  void SendTriggerEnter2D(Collider2D& other);
  void SendTriggerExit2D(Collider2D& other);
  void SendTrigger(void (Component::*hook)(Collider2D&), Collider2D& other);
  // Enabled colliders here and below, so that moving an object without any costs nothing.
  static void CountColliders(GameObject* from, int delta);
  void NoteCollidersMoved();

  Scene* scene_;
  std::string name_;
  Transform transform_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Collider2D*> colliders_;
  int collidersInTree_ = 0;
};

}  // namespace rovane
