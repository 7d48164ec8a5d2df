#include "framework/ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MessageBoxUI.h"
#include "framework/ui/MessageTipUI.h"
#include "framework/ui/SiblingOrder.h"
#include "framework/util/Util.h"

namespace rovane {

void UIManager::Awake() {
  SetInstance(this);
  runtime().DontDestroyOnLoad(gameObject());
}

void UIManager::Start() {
  if (canvasScaler == nullptr) return;
  // A square screen counts as landscape. With the default sizes a 720 by 1280 screen gets {1080,
  // 1920}, a 1000 by 1000 one {1920, 1080}.
  const bool portrait = canvasScaler->screenWidth < canvasScaler->screenHeight;
  const auto big = static_cast<float>(screenBig);
  const auto small = static_cast<float>(screenSmall);
  canvasScaler->referenceResolution = portrait ? Vector3{small, big, 0.0f} : Vector3{big, small, 0.0f};
}

void UIManager::ShowFlyTip(const std::string& tip, float durTime) {
  tipDataQueue.emplace_back(tip, durTime);
  // A running cycle reaches the new tip by itself; starting a second one would bring tips closer
  // together than the interval.
  if (!isShowFlyTip) ShowFlyTipRepeat();
}

void UIManager::ShowFlyTipRepeat() {
  if (tipDataQueue.empty()) {
    isShowFlyTip = false;
    return;
  }
  isShowFlyTip = true;
  const FlyTipData data = std::move(tipDataQueue.front());
  tipDataQueue.pop_front();
  float next = kFlyTipInterval;
  if (MessageTipUI* widget = TakeTipWidget()) {
    widget->ShowTip(
        data.tip, [this, widget] { messageTipList.push_back(widget); }, data.duration);
    SiblingOrder::MoveToLast(widget->gameObject());
    // The next tip starts where this one did: it waits until this one has risen clear of it.
    next = std::max(next, widget->SecondsToClear());
  }
  Invoke([this] { ShowFlyTipRepeat(); }, next);
}

MessageTipUI* UIManager::TakeTipWidget() {
  // Starting with no idle widgets, 1-second tips queued together make four, at 0, 0.3, 0.6 and 0.9
  // seconds; the pass at 1.2 reuses the first.
  if (messageTipList.empty()) {
    auto* widget = Util::CreateItem<MessageTipUI>(messageTipUI, rootCanvas->gameObject());
    if (widget == nullptr) Log::Error("the fly tip template has no MessageTipUI");
    return widget;
  }
  MessageTipUI* widget = messageTipList.front();
  messageTipList.pop_front();
  return widget;
}

void UIManager::ShowOneBtnBox(const std::string& content, const std::string& btnText,
                              BasePanelUI::BtnEventCallBack callBack) {
  messageBoxUI->ShowMessageOneBtn(content, std::move(callBack), btnText);
}

void UIManager::ShowTwoBtnBox(const std::string& content, const std::string& okText, const std::string& cancelText,
                              BasePanelUI::BtnEventCallBack okCallBack, BasePanelUI::BtnEventCallBack cancelCallBack) {
  messageBoxUI->ShowMessageTwoBtn(content, okText, cancelText, std::move(okCallBack), std::move(cancelCallBack));
}

std::shared_ptr<const Sprite> UIManager::GetGameIcon(std::string_view _iconName) const {
  std::shared_ptr<const Sprite> icon =
      runtime().resources().LoadSprite(std::string(kIconFolder) + std::string(_iconName));
  if (icon == nullptr) Log::Error("获取ICON 失败，icon名字 ： " + std::string(_iconName));
  return icon;
}

RectTransform* UIManager::GetRectTransform() const {
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) Log::Error("GetManagerRecttransform is null");
  return rect;
}

}  // namespace rovane
