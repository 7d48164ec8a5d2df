#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rovane {

class Collider2D;

// The 2D trigger step, owned by the runtime. It compares only colliders that moved, appeared or
// changed parent since the last step, so a step where nothing moved costs a single test.
// Enter and exit messages go to every enabled component of both objects. A collider that is
// disabled or destroyed sends its exits at once, while it still exists, to the other objects only.
class Physics2D {
 public:
  // Runs once a frame: after the tweens, before LateUpdate.
  void Step();

  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  std::size_t ColliderCount() const { return colliders_.size(); }

  // Trigger messages off while the runtime tears every object down.
  void SetNotifying(bool notifying) { notifying_ = notifying; }

 private:
  friend class Collider2D;
  friend class GameObject;

  struct Change {
    Collider2D* a;
    Collider2D* b;
    bool enter;
  };

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void MarkMoved(Collider2D& collider);
  void Compare(Collider2D& collider);
  void Apply(const Change& change);
  void Notify(Collider2D& a, Collider2D& b, bool enter) const;
  static void Unlink(Collider2D& a, Collider2D& b);

  std::vector<Collider2D*> colliders_;
  std::vector<Collider2D*> moved_;
  std::vector<Collider2D*> stepping_;
  std::vector<Change> changes_;
  std::uint64_t step_ = 0;
  bool notifying_ = true;
};

}  // namespace rovane
