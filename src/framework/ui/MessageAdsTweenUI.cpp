/*
 * Places the panel at its start position and hands both end points to the position tween.
 */
#include "framework/ui/MessageAdsTweenUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/TweenPosition.h"

namespace rovane {

void MessageAdsTweenUI::Init() {
  BtnEvent();
  // Set directly, because the tween does not move the rectangle while it is off.
  if (RectTransform* rect = CurRectTransform()) rect->anchoredPosition = fromPos;
  tweenPosition->from = fromPos;
  tweenPosition->to = toPos;
  tweenPosition->SetEnabled(false);
}

void MessageAdsTweenUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  adsBtn->onClick.Subscribe([this] { OnAdsBtnClick(); });
}

}  // namespace rovane
