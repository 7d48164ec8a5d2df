#pragma once

#include "engine/core/Component.h"
#include "game/core/ScreenSeam.h"

namespace rovane {

// The screen seam over the scene's panel registry, main screen, box and new-piece panels, badges
// and fly tips; the panels still to come stay unwired.
class SceneScreenSeam : public Component, public ScreenSeam {
 public:
  void InitUI() override;
  void UpdateGoldCount() override;
  void UpdateDiamondCount() override;
  void ShowBonusCD() override;
  void HideBonusCD() override;
  void HideBonusBtn() override;
  void UpdateBonusTime() override;
  void ShowFlyTip(const std::string& tip, float seconds) override;
  void ShowOpenBox(const BoxDBData& box, const std::vector<int>& runeIds) override;
  void UpdateBoxCountRewardsIfShowing() override;
  void ShowNewEquipment(int equipmentId) override;
  void UpdateAllRedPoints() override;
  void ShowOfflineUI(const OfflineReward& reward) override;
};

}  // namespace rovane
