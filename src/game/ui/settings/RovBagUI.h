#pragma once

#include "engine/core/Component.h"
#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Image;
class Text;

// The bag panel the main screen's bag button opens; it only opens and closes.
class RovBagUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  void Show() override;

  Widget<Button> changeJobBtn{this, "changeJobBtn"};
  Widget<Image> jobIcon{this, "jobIcon"};
  Widget<Text> titleText{this, "titleText"};
  Widget<Text> changeJobText{this, "changeJobText"};
};

// An entry of the bag, a picture and its button, with no behaviour of its own; the bag holds none yet.
class RovBagUIItem : public Component {
 public:
  Image* icon = nullptr;
  Button* btn = nullptr;
};

}  // namespace rovane
