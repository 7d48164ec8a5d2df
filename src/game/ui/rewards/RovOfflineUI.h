#pragma once

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"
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

  RovOfflineUI() : BasePanelV2(Closing::Never) {}

  void BtnEvent() override;
  void Show(const OfflineReward& reward);
  void UpdateText();
  void GetPress();
  void DoublePress();

  Widget<Text> titleText{this, "titleText"};
  Widget<Text> getText{this, "getText"};
  Widget<Text> get2Text{this, "get2Text"};
  Widget<Text> tipContentText{this, "tipContentText"};
  Widget<Button> getBtn{this, "getBtn"};
  Widget<Button> doubleBtn{this, "doubleBtn"};
  Widget<Text> goldCountText{this, "goldCountText"};
  Widget<Text> diamondCountText{this, "diamondCountText"};
  BigNumber rewardGoldCount;
  int rewardDiamondCount = 0;

 private:
  void Collect(bool doubled);
};

}  // namespace rovane
