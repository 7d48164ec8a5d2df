#include "app/sim/SimFinger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "game/board/EquipmentItem.h"
#include "game/board/SlotItem.h"

namespace rovane {

namespace {

constexpr float kHalf = 0.5f;

bool IsAtOrBelow(const GameObject* object, const GameObject& root) {
  for (; object != nullptr; object = object->parent()) {
    if (object == &root) return true;
  }
  return false;
}

std::optional<Vector3> Centre(const Button& button) {
  const auto* rect = button.gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return std::nullopt;
  const Rect2D area = rect->ScreenRect();
  return Vector3{(area.xMin + area.xMax) * kHalf, (area.yMin + area.yMax) * kHalf, 0.0f};
}

}  // namespace

bool SimFinger::Reaches(const Button& button) const {
  if (!button.gameObject().activeInHierarchy() || !button.TakesPresses()) return false;
  const std::optional<Vector3> centre = Centre(button);
  if (!centre) return false;
  const Graphic* hit = runtime_.ui().HitTest(centre->x, centre->y);
  return hit != nullptr && IsAtOrBelow(&hit->gameObject(), button.gameObject());
}

bool SimFinger::Press(const Button& button) {
  const bool reached = Reaches(button);
  const std::optional<Vector3> centre = Centre(button);
  if (!centre) return false;
  router_.Down(centre->x, centre->y);
  router_.Up(centre->x, centre->y);
  return reached;
}

bool SimFinger::Drag(const EquipmentItem& piece, const SlotItem& slot) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return false;
  const Vector3 start = camera->WorldToScreenPoint(piece.gameObject().position());
  const Vector3 end = camera->WorldToScreenPoint(slot.gameObject().position());
  if (runtime_.ui().HitTest(start.x, start.y) != nullptr) {
    // A widget is on top of the piece: the press is its, and nothing is dragged.
    router_.Down(start.x, start.y);
    router_.Up(start.x, start.y);
    return false;
  }
  router_.Down(start.x, start.y);
  router_.Move(end.x, end.y);
  runtime_.Frame(0.0f);
  router_.Up(end.x, end.y);
  return true;
}

}  // namespace rovane
