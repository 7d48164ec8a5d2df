#pragma once

#include "game/base/GameEnums.h"
#include "game/core/Seam.h"

namespace rovane {

// The timed-bonus panel the main screen's offers open.
class BonusPanelSeam : public Seam {
 public:
  // The panel, offering `bonus`.
  virtual void ShowBonusPanel(BonusType /*bonus*/) { NotWired("bonus panel", "ShowBonusPanel"); }
};

}  // namespace rovane
