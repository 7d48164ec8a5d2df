#include "framework/ui/BasePanelV2.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/sound/SoundManager.h"

namespace rovane {

namespace {
constexpr float kClickVolume = 1.0f;
constexpr float kShown = 1.0f;
constexpr float kHidden = 0.0f;

// Switched-off objects included: a button hidden now may be shown during the close.
template <typename Visit>
void VisitButtons(GameObject& object, Visit& visit) {
  for (const auto& component : object.components()) {
    if (auto* button = dynamic_cast<Button*>(component.get()); button != nullptr && !button->isDestroyed()) {
      visit(*button);
    }
  }
  for (GameObject* child : object.children()) VisitButtons(*child, visit);
}
}  // namespace

BasePanelV2::BasePanelV2(Closing closing)
    : btnClose(this, "btnClose", closing == Closing::ByButtons ? WidgetNeed::Required : WidgetNeed::Optional),
      bgClose(this, "bgClose", closing == Closing::ByButtons ? WidgetNeed::Required : WidgetNeed::Optional) {}

void BasePanelV2::Start() { Init(); }

void BasePanelV2::Init() {
  BtnEvent();
  aniRoot->gameObject().transform().localScale = Vector3{kHidden, kHidden, kHidden};
}

void BasePanelV2::Show(BtnEventCallBack onHideCallBack) {
  Show();
  panelHideEvent = std::move(onHideCallBack);
}

void BasePanelV2::Show() {
  mainRoot->gameObject().SetActive(true);
  // Stops a shrink still under way; left running, it would pull the scale back to 0 and switch
  // mainRoot off.
  tw_.Kill();
  tw_ = ScaleTo(kShown, Ease::OutBack);
  SetButtonsLocked(false);
  if (bgClose != nullptr) bgClose->interactable = true;
}

void BasePanelV2::Hide() {
  if (bgClose != nullptr) bgClose->interactable = false;
  // Locked before the tween starts, so the lock covers the whole shrink, aniDurTime seconds long.
  SetButtonsLocked(true);
  tw_.Kill();
  tw_ = ScaleTo(kHidden, Ease::InBack).OnComplete([this] {
    mainRoot->gameObject().SetActive(false);
    // A copy: the callback may show the panel again with a new one.
    if (const BtnEventCallBack callback = panelHideEvent) callback();
  });
}

bool BasePanelV2::IsShow() const { return mainRoot->gameObject().activeSelf(); }

void BasePanelV2::WireCloseButton(Button* button) {
  if (button == nullptr) return;
  button->onClick.Subscribe([this] {
    SoundManager::Instance().PlayAudio(kClickSound, false, kClickVolume);
    Hide();
  });
}

TweenHandle BasePanelV2::ScaleTo(float scale, Ease ease) {
  // aniDurTime is read at each call, so a changed value applies from the next show or hide.
  return runtime().tweens().DoScale(aniRoot->gameObject(), Vector3{scale, scale, scale}, aniDurTime).SetEase(ease);
}

template <typename Visit>
void BasePanelV2::ForEachButton(Visit visit) const {
  VisitButtons(gameObject(), visit);
  // mainRoot is normally below the panel's object; visiting a button twice changes nothing.
  VisitButtons(mainRoot->gameObject(), visit);
}

void BasePanelV2::SetButtonsLocked(bool locked) {
  ForEachButton([locked](Button& button) { button.locked = locked; });
}

}  // namespace rovane
