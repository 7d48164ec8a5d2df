#pragma once

#include "engine/core/Component.h"
#include "game/core/ScreenSeam.h"

namespace rovane {

// The screen seam over the scene's panel registry, main screen and fly tips; the panels still to
// come stay unwired.
class SceneScreens : public Component, public ScreenSeam {
 public:
  void InitUI() override;
  void UpdateGoldCount() override;
  void UpdateDiamondCount() override;
  void ShowBonusCD() override;
  void HideBonusCD() override;
  void HideBonusBtn() override;
  void UpdateBonusTime() override;
  void ShowFlyTip(const std::string& tip, float seconds) override;
};

}  // namespace rovane
