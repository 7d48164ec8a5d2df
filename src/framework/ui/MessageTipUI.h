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
  Image* bgImage = nullptr;
  Text* content = nullptr;
  TweenPosition* tweenPos = nullptr;

  // Shows `tip` for `_hideTime` seconds, moving all that time; then hides and calls onHideCallBack.
  // A new tip while one is shown starts over.
  void ShowTip(const std::string& tip, BtnEventCallBack onHideCallBack, float _hideTime);
};

}  // namespace rovane
