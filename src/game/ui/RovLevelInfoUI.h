#pragma once

#include "framework/ui/BasePanelV2.h"

namespace rovane {

class Text;

// Explains what a level is and how the next one is entered.
class RovLevelInfoUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  void Show() override;

  Text* titleText = nullptr;
  Text* contentText = nullptr;
};

}  // namespace rovane
