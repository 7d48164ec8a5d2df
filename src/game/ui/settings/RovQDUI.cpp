#include "game/ui/settings/RovQDUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelSupport.h"
#include "shell/links/LinkOpener.h"

namespace rovane {

void RovQDUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
  WireCloseButton(noBtn);
  goBtn->onClick.Subscribe([this] { GoPress(); });
}

void RovQDUI::Show() {
  BasePanelV2::Show();
  qdTitleText->text = PanelSupport::Localized("qdtitle");
  qdNeiRongText->text = PanelSupport::Localized("qdcontent");
  goText->text = PanelSupport::Localized("qdgo");
  noText->text = PanelSupport::Localized("qdno");
}

void RovQDUI::GoPress() {
  LinkOpener::Open(storeLink, "the TapTap store page");
  Hide();
}

}  // namespace rovane
