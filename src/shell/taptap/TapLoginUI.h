#pragma once

#include "framework/ui/BasePanelUI.h"

namespace rovane {

class Button;

// TapTap's login panel: its login button is not connected to TapTap and only logs; the close button
// hides the panel.
class TapLoginUI : public BasePanelUI {
 public:
  Button* tapLoginBtn = nullptr;

  void BtnEvent() override;
};

}  // namespace rovane
