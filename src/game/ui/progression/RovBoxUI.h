#pragma once

#include <vector>

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Text;
class RovBoxCountItem;
class RovBoxUIItem;

// The lucky box panel: the boxes for diamonds, 100 diamonds for a rewarded advertisement and the
// three daily box targets.
class RovBoxUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  void Show() override;
  // Closing refreshes the box badge.
  void Hide() override;
  // Entry k shows box k + 1.
  void UpdateBoxList();
  void UpdateCountRewardItems();
  void AdPress();

  std::vector<RovBoxUIItem*> itemList;
  Widget<Text> titleText{this, "titleText"};
  Widget<Text> ad2DiamondCountText{this, "ad2DiamondCountText"};
  Widget<Button> ad2DiamondBtn{this, "ad2DiamondBtn"};
  Widget<Text> ad2DiamondBtnText{this, "ad2DiamondBtnText"};
  RovBoxCountItem* countRewardItem1 = nullptr;
  RovBoxCountItem* countRewardItem2 = nullptr;
  RovBoxCountItem* countRewardItem3 = nullptr;
};

}  // namespace rovane
