/*
 * Shows a tip by rewinding and playing the position tween, opening the panel and scheduling its
 * Hide.
 */
#include "framework/ui/MessageTipUI.h"

#include <utility>

#include "engine/ui/Text.h"
#include "framework/ui/TweenPosition.h"

namespace rovane {

void MessageTipUI::ShowTip(const std::string& tip, BtnEventCallBack onHideCallBack, float _hideTime) {
  if (tweenPos != nullptr) {
    tweenPos->ResetToBeginning();
    // Must come before PlayForward, which reads the duration as it starts.
    tweenPos->duration = _hideTime;
    tweenPos->PlayForward();
  }
  Show(std::move(onHideCallBack));
  content->text = tip;
  // Drops the pending Hide of an earlier tip, which would cut this one short.
  CancelInvoke();
  Invoke([this] { Hide(); }, _hideTime);
}

}  // namespace rovane
