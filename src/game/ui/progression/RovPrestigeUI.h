#pragma once

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Text;

// The rebirth panel: the stones owned and waiting, a plain rebirth and one with twice the stones
// after a rewarded advertisement.
class RovPrestigeUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  void Show() override;
  void UpdateText();
  void PrestigePress();
  void PrestigeAdPress();

  Widget<Text> titleText{this, "titleText"};
  Widget<Text> tip1{this, "tip1"};
  Widget<Text> tip2{this, "tip2"};
  Widget<Text> curCountTip{this, "curCountTip"};
  Widget<Text> curCount{this, "curCount"};
  Widget<Text> canGetCountTip{this, "canGetCountTip"};
  Widget<Text> canGetCount{this, "canGetCount"};
  Widget<Text> prestigeBtnText{this, "prestigeBtnText"};
  Widget<Text> prestigeADBtnText{this, "prestigeADBtnText"};
  Widget<Text> btnTip{this, "btnTip"};
  Widget<Button> prestigeBtn{this, "prestigeBtn"};
  Widget<Button> prestigeADBtn{this, "prestigeADBtn"};

 private:
  // False, with the sound and the tip, while fewer stones wait than a rebirth needs.
  bool CheckStones() const;
  void Reborn(bool ad);
};

}  // namespace rovane
