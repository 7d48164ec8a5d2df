#pragma once

#include <string>

#include "framework/ui/BasePanelUI.h"

namespace rovane {

class Image;
class Text;
class TweenPosition;

// One fly tip: a short text that drifts along its position tween while shown and hides itself after
// its time.
class MessageTipUI : public BasePanelUI {
 public:
  MessageTipUI() : BasePanelUI("FlyTipRoot") {}

  Widget<Image> bgImage{this, "bgImage"};
  Widget<Text> content{this, "content"};
  TweenPosition* tweenPos = nullptr;

  // Shows `tip` for `_hideTime` seconds, moving all that time; then hides and calls onHideCallBack.
  // A new tip while one is shown starts over.
  void ShowTip(const std::string& tip, BtnEventCallBack onHideCallBack, float _hideTime);
  // How long the tip takes to rise by its own height, so that the next one, starting where this one
  // started, lies clear below it; 0 for a tip that does not move.
  float SecondsToClear() const;
};

}  // namespace rovane
