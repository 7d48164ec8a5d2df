#pragma once

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Text;

// Explains what a level is and how the next one is entered.
class RovLevelInfoUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  void Show() override;

  Widget<Text> titleText{this, "titleText"};
  Widget<Text> contentText{this, "contentText"};
};

}  // namespace rovane
