#pragma once

#include "engine/core/Component.h"
#include "game/ui/rewards/BonusPanelSeam.h"

namespace rovane {

// The bonus panel seam over the scene's bonus panel: the watched advertisement earns the offered
// bonus through the profile's purchases, which store its timers at once.
class SceneBonusPanelSeam : public Component, public BonusPanelSeam {
 public:
  void ShowBonusPanel(BonusType bonus) override;
};

}  // namespace rovane
