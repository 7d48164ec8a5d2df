#pragma once

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Text;

// The job panel: registered with the others, opened by nothing yet; it only opens and closes.
class RovJobUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  void Show() override;

  Widget<Text> titleText{this, "titleText"};
};

}  // namespace rovane
