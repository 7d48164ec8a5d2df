#pragma once

#include "framework/ui/BasePanelUI.h"

namespace rovane {

class Button;

// TapTap's login panel: its login button asks TapTap's service for the player (the panel stays until
// the service has answered with one); the close button hides the panel.
class TapLoginUI : public BasePanelUI {
 public:
  TapLoginUI() : BasePanelUI("TapLoginRoot", "tapLoginCloseBtn") {}

  Widget<Button> tapLoginBtn{this, "tapLoginBtn"};

  void BtnEvent() override;
};

}  // namespace rovane
