#pragma once

namespace rovane {

class GameObject;

// Moves an object to the first or last place among its siblings, which is where the UI draws it
// (below or above them). The engine only appends children, so an object is moved by re-attaching:
// the others keep their order and nobody's life-cycle hooks run.
class SiblingOrder {
 public:
  static void MoveToFirst(GameObject& object);
  static void MoveToLast(GameObject& object);
};

}  // namespace rovane
