#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"

namespace rovane {

namespace {
// Zero scale collapses the parent; the local value is then free, so keep it finite.
float Unscale(float world, float scale) { return scale == 0.0f ? 0.0f : world / scale; }
}  // namespace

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
  // Under an inactive parent the flag changes but no hook runs; the hooks follow when the parent
  // becomes active.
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
    // A child that is itself inactive stays inactive either way, so its whole branch is skipped.
    if (child->activeSelf_) child->PropagateActivation(nowActive);
  }
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_) return;
  const bool wasActive = activeInHierarchy();
  const int carried = collidersInTree_;
  CountColliders(parent_, -carried);
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  scene_->runtime().NoteTreeChanged();
  CountColliders(parent_, carried);
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive && activeSelf_) PropagateActivation(nowActive);
  if (collidersInTree_ != 0) NoteCollidersMoved();
}

Vector3 GameObject::position() const {
  Vector3 world = transform_.localPosition;
  for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
    // Works outwards: local 2 under a parent at 10 with scale 3 gives 10 + 3 * 2 = 16.
    world = p->transform_.localPosition + Vector3::Scale(p->transform_.localScale, world);
  }
  return world;
}

void GameObject::SetPosition(const Vector3& world) {
  if (parent_ == nullptr) {
    transform().localPosition = world;
    return;
  }
  const Vector3 offset = world - parent_->position();
  const Vector3 scale = parent_->lossyScale();
  // The inverse of position(): world 16 under a parent at 10 with scale 3 gives (16 - 10) / 3 = 2.
  // Writing through transform() also marks the colliders below as moved.
  transform().localPosition = {Unscale(offset.x, scale.x), Unscale(offset.y, scale.y), Unscale(offset.z, scale.z)};
}

Vector3 GameObject::lossyScale() const {
  Vector3 scale = transform_.localScale;
  for (const GameObject* p = parent_; p != nullptr; p = p->parent_)
    scale = Vector3::Scale(p->transform_.localScale, scale);
  return scale;
}

void GameObject::SendTriggerEnter2D(Collider2D& other) { SendTrigger(&Component::OnTriggerEnter2D, other); }

void GameObject::SendTriggerExit2D(Collider2D& other) { SendTrigger(&Component::OnTriggerExit2D, other); }

void GameObject::SendTrigger(void (Component::*hook)(Collider2D&), Collider2D& other) {
  // By index and to the count at the start: a handler may add components.
  for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
    Component& c = *components_[i];
    // Checked at each step, since an earlier handler may have disabled or destroyed this
    // component.
    if (!c.destroyed_ && c.enabledCalled_) (c.*hook)(other);
  }
}

void GameObject::CountColliders(GameObject* from, int delta) {
  if (delta == 0) return;
  for (GameObject* o = from; o != nullptr; o = o->parent_) o->collidersInTree_ += delta;
}

void GameObject::NoteCollidersMoved() {
  Physics2D& physics = scene_->runtime().physics2D();
  for (Collider2D* collider : colliders_) physics.MarkMoved(*collider);
  for (GameObject* child : children_) {
    if (child->collidersInTree_ != 0) child->NoteCollidersMoved();
  }
}

void GameObject::Attach(std::unique_ptr<Component> component, FrameHooks hooks) {
  Component& c = *component;
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  Runtime& runtime = scene_->runtime();
  runtime.NoteTreeChanged();
  runtime.Register(c, hooks.update, hooks.lateUpdate, hooks.present);
  if (activeInHierarchy()) runtime.Activate(c);
}

}  // namespace rovane
