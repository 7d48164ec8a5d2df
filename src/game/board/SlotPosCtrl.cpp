#include "game/board/SlotPosCtrl.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PlayerData.h"

namespace rovane {

static_assert(SlotPosCtrl::SlotCount() == PlayerData::kSlotCount, "the grid holds one cell per slot record");

namespace {

// One more row and column than the grid has: the cells leave a margin inside the area, widened
// again by the factor.
constexpr float kRowDivisor = 7.0f;
constexpr float kColumnDivisor = 5.0f;
constexpr float kCellFactor = 1.1f;
// Offsets from the centre to the top-left cell of a 4 x 6 grid, in cells.
constexpr float kFirstColumnOffset = 1.5f;
constexpr float kFirstRowOffset = 2.5f;

void PlaceOnMarker(const Camera& camera, const RectTransform& marker, GameObject& node) {
  const Rect2D screen = marker.ScreenRect();
  node.SetPosition(
      camera.ScreenToWorldPoint(Vector3{(screen.xMin + screen.xMax) / 2, (screen.yMin + screen.yMax) / 2, 0.0f}));
}

}  // namespace

void SlotPosCtrl::InitSlotPos() { InitNodePos(); }

void SlotPosCtrl::InitNodePos() {
  const Camera* camera = Camera::Main();
  assert(camera != nullptr && "the board needs the main camera to place its slots");
  PlaceOnMarker(*camera, *screenTL, *slotTL);
  PlaceOnMarker(*camera, *screenTR, *slotTR);
  PlaceOnMarker(*camera, *screenBL, *slotBL);
  PlaceOnMarker(*camera, *screenBR, *slotBR);
  const Vector3 tl = slotTL->position();
  const Vector3 tr = slotTR->position();
  const Vector3 bl = slotBL->position();
  width = tr.x - tl.x;
  height = tl.y - bl.y;
  cellWidth = std::min(height / kRowDivisor, width / kColumnDivisor) * kCellFactor;
  centerPos = Vector3{(tl.x + tr.x) / 2.0f, (tl.y + bl.y) / 2.0f, 0.0f};
  firstPos = Vector3{centerPos.x - kFirstColumnOffset * cellWidth, centerPos.y + kFirstRowOffset * cellWidth, 0.0f};
  InitSlotPosList();
}

void SlotPosCtrl::InitSlotPosList() {
  for (int i = 0; i < yCount; ++i) {
    for (int j = 0; j < xCount; ++j) {
      slotPosList.push_back(Vector3{firstPos.x + cellWidth * static_cast<float>(j),
                                    firstPos.y - cellWidth * static_cast<float>(i), 0.0f});
    }
  }
}

}  // namespace rovane
