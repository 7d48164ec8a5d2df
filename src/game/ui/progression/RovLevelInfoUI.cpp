#include "game/ui/progression/RovLevelInfoUI.h"

#include "engine/ui/Text.h"
#include "game/ui/PanelSupport.h"

namespace rovane {

void RovLevelInfoUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
}

void RovLevelInfoUI::Show() {
  BasePanelV2::Show();
  titleText->text = PanelSupport::Localized("levelinfo");
  contentText->text = PanelSupport::Localized("levelinfoDesc");
}

}  // namespace rovane
