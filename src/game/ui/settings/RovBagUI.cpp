#include "game/ui/settings/RovBagUI.h"

#include "engine/ui/Text.h"
#include "game/ui/PanelSupport.h"

namespace rovane {

void RovBagUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
}

void RovBagUI::Show() {
  BasePanelV2::Show();
  titleText->text = PanelSupport::Localized("bagTitle");
  changeJobText->text = PanelSupport::Localized("bagChangeJob");
}

}  // namespace rovane
