#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace rovane {

class Button;
class Image;
class Text;

// One daily lucky-box target of the box panel: today's count against the target and the button
// that claims its diamonds.
class RovBoxCountItem : public Component {
 public:
  void Init(int id);
  void UpdateNameAndBtn();
  void GetPress();

  Text* nameText = nullptr;
  Text* descText = nullptr;
  Text* countText = nullptr;
  Button* getBtn = nullptr;
  Image* getBtnImage = nullptr;
  Text* getBtnText = nullptr;
  Text* getTipText = nullptr;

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
