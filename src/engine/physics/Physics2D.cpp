#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace rovane {

void Physics2D::Add(Collider2D& collider) {
  assert(!collider.registered_);
  collider.registered_ = true;
  colliders_.push_back(&collider);
  GameObject& object = collider.gameObject();
  object.colliders_.push_back(&collider);
  GameObject::CountColliders(&object, 1);
  MarkMoved(collider);
}

void Physics2D::Remove(Collider2D& collider) {
  if (!collider.registered_) return;
  collider.registered_ = false;
  std::erase(colliders_, &collider);
  if (collider.queued_) {
    collider.queued_ = false;
    std::erase(moved_, &collider);
  }
  GameObject& object = collider.gameObject();
  std::erase(object.colliders_, &collider);
  GameObject::CountColliders(&object, -1);
  // Unlink every pair before any handler runs, so that what handlers see is already consistent.
  const std::vector<Collider2D*> touching = std::move(collider.touching_);
  collider.touching_.clear();
  for (Collider2D* other : touching) std::erase(other->touching_, &collider);
  if (!notifying_) return;
  // Only the objects that stay hear of it: the vanishing one is being disabled or destroyed.
  for (Collider2D* other : touching) other->gameObject().SendTriggerExit2D(collider);
}

void Physics2D::MarkMoved(Collider2D& collider) {
  if (collider.queued_ || !collider.registered_) return;
  collider.queued_ = true;
  moved_.push_back(&collider);
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
  return std::find(a.touching_.begin(), a.touching_.end(), &b) != a.touching_.end();
}

void Physics2D::Step() {
  if (moved_.empty()) return;
  ++step_;
  stepping_.swap(moved_);
  for (Collider2D* c : stepping_) {
    c->queued_ = false;
    c->rect_ = c->WorldRect();
  }
  changes_.clear();
  for (Collider2D* c : stepping_) {
    Compare(*c);
    c->evaluated_ = step_;
  }
  stepping_.clear();
  // Handlers may move, add or remove colliders: those land in the next step, and each change is
  // checked against the state at its turn.
  for (const Change& change : changes_) Apply(change);
}

void Physics2D::Compare(Collider2D& c) {
  const GameObject* object = &c.gameObject();
  for (Collider2D* o : colliders_) {
    // A pair of two moved colliders is compared once, from the first of them.
    if (o == &c || o->evaluated_ == step_ || &o->gameObject() == object) continue;
    const bool overlapping = (c.isTrigger || o->isTrigger) && c.rect_.Overlaps(o->rect_);
    if (overlapping != IsTouching(c, *o)) changes_.push_back(Change{&c, o, overlapping});
  }
}

void Physics2D::Apply(const Change& change) {
  Collider2D& a = *change.a;
  Collider2D& b = *change.b;
  const bool touching = IsTouching(a, b);
  if (change.enter) {
    if (touching || !a.registered_ || !b.registered_) return;
    a.touching_.push_back(&b);
    b.touching_.push_back(&a);
  } else {
    if (!touching) return;
    Unlink(a, b);
  }
  Notify(a, b, change.enter);
}

void Physics2D::Unlink(Collider2D& a, Collider2D& b) {
  std::erase(a.touching_, &b);
  std::erase(b.touching_, &a);
}

void Physics2D::Notify(Collider2D& a, Collider2D& b, bool enter) const {
  if (!notifying_) return;
  if (enter) {
    a.gameObject().SendTriggerEnter2D(b);
    b.gameObject().SendTriggerEnter2D(a);
  } else {
    a.gameObject().SendTriggerExit2D(b);
    b.gameObject().SendTriggerExit2D(a);
  }
}

}  // namespace rovane
