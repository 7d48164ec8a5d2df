/*
 * Switches two help pages and their tabs from a single page number. A tab click, Show and
 * ShowGuide all end in SelectPage, which sets the pages and the tab highlights together so they
 * cannot disagree.
 */
#include "game/ui/RovGuideUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovTabBtn.h"

namespace rovane {

void RovGuideUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
  btn1->Init("装备合成", [this] {
    SelectPage(kMergePage);
    PanelSupport::PlayAudio("UIClick");
  });
  btn2->Init("符文使用", [this] {
    SelectPage(kRunesPage);
    PanelSupport::PlayAudio("UIClick");
  });
}

void RovGuideUI::Show() { ShowGuide(kMergePage); }

void RovGuideUI::ShowGuide(int guide) {
  BasePanelV2::Show();
  titleText->text = PanelSupport::Localized("guideTitle");
  guide1Text->text = PanelSupport::Localized("guide1Text");
  guide2Text->text = PanelSupport::Localized("guide2Text");
  SelectPage(guide);
  SetAsLast();
}

// A number other than 1 or 2 hides both pages and leaves both tabs unselected.
void RovGuideUI::SelectPage(int page) {
  curSelect = page;
  guide1->SetActive(page == kMergePage);
  guide2->SetActive(page == kRunesPage);
  btn1->SelectTab(page == kMergePage);
  btn2->SelectTab(page == kRunesPage);
}

}  // namespace rovane
