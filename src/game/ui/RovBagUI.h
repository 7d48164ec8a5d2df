#pragma once

#include "framework/ui/BasePanelV2.h"

namespace rovane {

class Button;
class Image;
class Text;

// The bag panel the main screen's bag button opens; it only opens and closes.
class RovBagUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  void Show() override;

  Button* changeJobBtn = nullptr;
  Image* jobIcon = nullptr;
  Text* titleText = nullptr;
  Text* changeJobText = nullptr;
};

}  // namespace rovane
