#include "framework/ui/SiblingOrder.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace rovane {

void SiblingOrder::MoveToLast(GameObject& object) {
  GameObject* parent = object.parent();
  if (parent == nullptr || parent->children().back() == &object) return;
  // Detached, an object under a switched-off parent would wake up: switch it off for the move, which
  // under such a parent changes nothing that runs.
  const bool hold = object.activeSelf() && !parent->activeInHierarchy();
  if (hold) object.SetActive(false);
  object.SetParent(nullptr);
  object.SetParent(parent);
  if (hold) object.SetActive(true);
}

void SiblingOrder::MoveToFirst(GameObject& object) {
  GameObject* parent = object.parent();
  if (parent == nullptr) return;
  const std::vector<GameObject*> before(parent->children());
  for (GameObject* sibling : before) {
    if (sibling != &object) MoveToLast(*sibling);
  }
}

}  // namespace rovane
