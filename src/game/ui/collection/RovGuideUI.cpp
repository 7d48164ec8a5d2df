#include "game/ui/collection/RovGuideUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/collection/RovTabBtn.h"

namespace rovane {

void RovGuideUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
}

void RovGuideUI::Show() { ShowGuide(kMergePage); }

void RovGuideUI::ShowGuide(int guide) {
  BasePanelV2::Show();
  // The tabs' captions are set at each show: the language may have changed since.
  btn1->Init(PanelSupport::Localized("guideTabMerge"), [this] {
    SelectPage(kMergePage);
    PanelSupport::PlayAudio("UIClick");
  });
  btn2->Init(PanelSupport::Localized("guideTabRunes"), [this] {
    SelectPage(kRunesPage);
    PanelSupport::PlayAudio("UIClick");
  });
  titleText->text = PanelSupport::Localized("guideTitle");
  guide1Text->text = PanelSupport::Localized("guide1Text");
  guide2Text->text = PanelSupport::Localized("guide2Text");
  SelectPage(guide);
  SetAsLast();
}

void RovGuideUI::SelectPage(int page) {
  curSelect = page;
  guide1->SetActive(page == kMergePage);
  guide2->SetActive(page == kRunesPage);
  btn1->SelectTab(page == kMergePage);
  btn2->SelectTab(page == kRunesPage);
}

}  // namespace rovane
