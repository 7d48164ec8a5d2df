#include "game/ui/settings/RovJobUI.h"

#include "engine/ui/Text.h"
#include "game/ui/PanelSupport.h"

namespace rovane {

void RovJobUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
}

void RovJobUI::Show() {
  BasePanelV2::Show();
  titleText->text = PanelSupport::Localized("jobTitle");
}

}  // namespace rovane
