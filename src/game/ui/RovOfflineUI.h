#pragma once

#include "framework/ui/BasePanelV2.h"
#include "game/base/BigNumber.h"

namespace rovane {

class Button;
class Text;
struct OfflineReward;

// The offline-earnings panel: how long the board earned while the player was away and what that
// comes to, collected once or twice after a rewarded advertisement. It has no close button: it
// closes only by collecting.
class RovOfflineUI : public BasePanelV2 {
 public:
  using BasePanelV2::Show;

  void BtnEvent() override;
  void Show(const OfflineReward& reward);
  void UpdateText();
  void GetPress();
  void DoublePress();

  Text* titleText = nullptr;
  Text* getText = nullptr;
  Text* get2Text = nullptr;
  Text* tipContentText = nullptr;
  Button* getBtn = nullptr;
  Button* doubleBtn = nullptr;
  Text* goldCountText = nullptr;
  Text* diamondCountText = nullptr;
  BigNumber rewardGoldCount;
  int rewardDiamondCount = 0;

 private:
  void Collect(bool doubled);
};

}  // namespace rovane
