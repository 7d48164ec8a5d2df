#pragma once

#include <vector>

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Text;
class RovLevelUIItem;

// The level panel: every level with its state, the price of the next one, and the way in.
class RovLevelUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  void Show() override;
  void UpdateItemList();

  std::vector<RovLevelUIItem*> itemList;
  Widget<Button> infoBtn{this, "infoBtn"};
  Widget<Text> titleText{this, "titleText"};
  Widget<Text> infoText{this, "infoText"};
  // The explanation panel the info button opens.
  BasePanelV2* levelInfoUI = nullptr;
};

}  // namespace rovane
