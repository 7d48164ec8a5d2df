#include "app/sim/SimPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIHierarchy.h"
#include "framework/ui/BasePanelUI.h"
#include "framework/ui/BasePanelV2.h"
#include "framework/ui/LoadingPanel.h"
#include "framework/ui/MessageAdsTweenUI.h"
#include "framework/ui/MessageBoxUI.h"
#include "framework/ui/MessageTipUI.h"
#include "game/ui/boardscreen/RovMainUI.h"
#include "game/ui/progression/RovOpenBoxUI.h"
#include "game/ui/rewards/RovBonusUI.h"
#include "game/ui/rewards/RovOfflineUI.h"
#include "shell/privacy/PrivacyUI.h"
#include "shell/thanks/ThanksUI.h"

namespace rovane {

namespace {

// The screens under every panel and the widgets that come and go by themselves.
bool IsPanelToClose(const BasePanelUI& panel) {
  return dynamic_cast<const RovMainUI*>(&panel) == nullptr && dynamic_cast<const MessageTipUI*>(&panel) == nullptr &&
         dynamic_cast<const MessageAdsTweenUI*>(&panel) == nullptr &&
         dynamic_cast<const LoadingPanel*>(&panel) == nullptr;
}

Button* Active(Button* button) {
  return button != nullptr && button->gameObject().activeInHierarchy() ? button : nullptr;
}

}  // namespace

SimPanels::SimPanels(Runtime& runtime, bool watchAds) : runtime_(runtime), watchAds_(watchAds) {
  UIHierarchy::ForEachObject(runtime_, [this](GameObject& object) {
    for (const auto& component : object.components()) {
      if (auto* v2 = dynamic_cast<BasePanelV2*>(component.get())) panels_.push_back(v2);
      auto* ui = dynamic_cast<BasePanelUI*>(component.get());
      if (ui != nullptr && IsPanelToClose(*ui)) panels_.push_back(ui);
    }
    return true;
  });
}

bool SimPanels::Shown(const PanelBase& panel) const {
  if (!panel.gameObject().activeInHierarchy()) return false;
  if (const auto* v2 = dynamic_cast<const BasePanelV2*>(&panel)) return v2->IsShow();
  return static_cast<const BasePanelUI&>(panel).IsShow();
}

PanelBase* SimPanels::Top() const {
  PanelBase* shown = nullptr;
  int count = 0;
  for (PanelBase* panel : panels_) {
    if (!Shown(*panel)) continue;
    shown = panel;
    ++count;
  }
  if (count <= 1) return shown;
  // Several are open: the one drawn last is on top.
  PanelBase* top = nullptr;
  for (const Canvas* canvas : UIHierarchy::ActiveCanvases(runtime_)) {
    UIHierarchy::ForEachDrawn(*canvas, [&](GameObject& object) {
      for (PanelBase* panel : panels_) {
        if (&panel->gameObject() == &object && Shown(*panel)) top = panel;
      }
    });
  }
  return top != nullptr ? top : shown;
}

SimPanels::Answer SimPanels::AnswerOf(PanelBase& panel) const {
  if (auto* consent = dynamic_cast<PrivacyUI*>(&panel)) return {Active(consent->okButton)};
  if (auto* offline = dynamic_cast<RovOfflineUI*>(&panel)) {
    return {Active(watchAds_ ? offline->doubleBtn : offline->getBtn), watchAds_, true};
  }
  if (auto* thanks = dynamic_cast<ThanksUI*>(&panel)) return {Active(thanks->getRewardBtn)};
  if (auto* opened = dynamic_cast<RovOpenBoxUI*>(&panel)) return {Active(opened->okBtn)};
  if (auto* bonus = dynamic_cast<RovBonusUI*>(&panel); bonus != nullptr && watchAds_) {
    return {Active(bonus->adBtn), true};
  }
  if (auto* box = dynamic_cast<MessageBoxUI*>(&panel)) {
    Button* cancel = Active(box->cancelButton);
    return {watchAds_ || cancel == nullptr ? Active(box->okButton) : cancel};
  }
  if (auto* v2 = dynamic_cast<BasePanelV2*>(&panel)) {
    Button* close = Active(v2->btnClose);
    return {close != nullptr ? close : Active(v2->bgClose)};
  }
  return {Active(static_cast<BasePanelUI&>(panel).closeBtn)};
}

}  // namespace rovane
