#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Image;
class Text;

// One daily lucky-box target of the box panel: today's count against the target and the button
// that claims its diamonds.
class RovBoxCountItem : public Component, public BoundWidgets {
 public:
  void Init(int id);
  void UpdateNameAndBtn();
  void GetPress();

  Widget<Text> nameText{this, "nameText"};
  Widget<Text> descText{this, "descText"};
  Widget<Text> countText{this, "countText"};
  Widget<Button> getBtn{this, "getBtn"};
  Widget<Image> getBtnImage{this, "getBtn"};
  Widget<Text> getBtnText{this, "getBtnText"};
  Widget<Text> getTipText{this, "getTipText"};

 private:
  int id_ = 0;
  int targetCount_ = 0;
  int rewardCount_ = 0;
  bool isInit_ = false;
  int todayCount_ = 0;
  // The button's own colours, which the grey of an unreached target darkens.
  Color getBtnColor_;
  Color getBtnTextColor_;
};

}  // namespace rovane
