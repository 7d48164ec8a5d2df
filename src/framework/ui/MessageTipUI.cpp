#include "framework/ui/MessageTipUI.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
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

float MessageTipUI::SecondsToClear() const {
  const auto* rect = gameObject().GetComponent<RectTransform>();
  if (tweenPos == nullptr || rect == nullptr) return 0.0f;
  const float rise = std::abs(tweenPos->to.y - tweenPos->from.y);
  if (rise <= 0.0f) return 0.0f;
  return tweenPos->duration * std::min(rect->size().y / rise, 1.0f);
}

}  // namespace rovane
