/*
 * Switches a panel's root object on and off at once, without animation. Start runs Init, which
 * runs BtnEvent, so a derived panel can hook in at either virtual step; a press on the close
 * button then goes through the virtual Hide.
 */
#include "framework/ui/BasePanelUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace rovane {

void BasePanelUI::Start() { Init(); }

void BasePanelUI::Init() { BtnEvent(); }

void BasePanelUI::BtnEvent() {
  if (closeBtn != nullptr) closeBtn->onClick.Subscribe([this] { Hide(); });
}

void BasePanelUI::Show(BtnEventCallBack onHideCallBack) {
  Show();
  // Stored after Show() has run, so an override of Show() still sees the previous callback.
  panelHideEvent = std::move(onHideCallBack);
}

void BasePanelUI::Show() { rootRect->gameObject().SetActive(true); }

void BasePanelUI::Hide() {
  rootRect->gameObject().SetActive(false);
  // A copy: the callback may show the panel again with a new one.
  if (const BtnEventCallBack callback = panelHideEvent) callback();
}

void BasePanelUI::OnClose() {
  rootRect->gameObject().SetActive(false);
  OnRealse();
}

void BasePanelUI::OnRealse() { runtime().Destroy(gameObject()); }

bool BasePanelUI::IsShow() const { return rootRect->gameObject().activeSelf(); }

}  // namespace rovane
