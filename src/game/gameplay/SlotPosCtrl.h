#pragma once

#include "engine/core/Singleton.h"

namespace rovane {

// The board's grid: 4 columns by 6 rows. The count is fixed, so the profile can size its slot
// records before any layout is computed.
class SlotPosCtrl : public Singleton<SlotPosCtrl> {
 public:
  static constexpr int xCount = 4;
  static constexpr int yCount = 6;

  static constexpr int SlotCount() { return xCount * yCount; }
};

}  // namespace rovane
