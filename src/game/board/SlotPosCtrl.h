#pragma once

#include <vector>

#include "engine/core/Singleton.h"
#include "engine/core/Vector3.h"
#include "framework/ui/Widget.h"

namespace rovane {

class GameObject;
class RectTransform;

// The board's grid: 4 columns by 6 rows of square cells fitted into the area that four screen
// markers outline, one cell for each of the profile's slot records.
class SlotPosCtrl : public Singleton<SlotPosCtrl>, public BoundWidgets {
 public:
  static constexpr int xCount = 4;
  static constexpr int yCount = 6;
  static constexpr int SlotCount() { return xCount * yCount; }

  void InitSlotPos();
  void InitNodePos();
  void InitSlotPosList();

  // Markers of the board area in the screen layout; their centres are read in window pixels.
  Widget<RectTransform> screenBL{this, "ScreenBL"};
  Widget<RectTransform> screenBR{this, "ScreenBR"};
  Widget<RectTransform> screenTL{this, "ScreenTL"};
  Widget<RectTransform> screenTR{this, "ScreenTR"};
  // World corner nodes, moved onto the markers' world points.
  GameObject* slotTL = nullptr;
  GameObject* slotTR = nullptr;
  GameObject* slotBL = nullptr;
  GameObject* slotBR = nullptr;
  std::vector<Vector3> slotPosList;
  float width = 0.0f;
  float height = 0.0f;
  float cellWidth = 0.0f;
  Vector3 centerPos;
  Vector3 firstPos;
};

}  // namespace rovane
