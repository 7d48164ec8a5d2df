#pragma once

#include "framework/ui/BasePanelV2.h"

namespace rovane {

class Button;
class Text;

// The rebirth panel: the stones owned and waiting, a plain rebirth and one with twice the stones
// after a rewarded advertisement.
class RovPrestigeUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  void Show() override;
  void UpdateText();
  void PrestigePress();
  void PrestigeAdPress();

  Text* titleText = nullptr;
  Text* tip1 = nullptr;
  Text* tip2 = nullptr;
  Text* curCountTip = nullptr;
  Text* curCount = nullptr;
  Text* canGetCountTip = nullptr;
  Text* canGetCount = nullptr;
  Text* prestigeBtnText = nullptr;
  Text* prestigeADBtnText = nullptr;
  Text* btnTip = nullptr;
  Button* prestigeBtn = nullptr;
  Button* prestigeADBtn = nullptr;

 private:
  // False, with the sound and the tip, while fewer stones wait than a rebirth needs.
  bool CheckStones() const;
  void Reborn(bool ad);
};

}  // namespace rovane
