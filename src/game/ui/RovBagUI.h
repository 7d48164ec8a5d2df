#pragma once

#include "engine/core/Component.h"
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

// An entry of the bag, a picture and its button, with no behaviour of its own; the bag holds none yet.
class RovBagUIItem : public Component {
 public:
  Image* icon = nullptr;
  Button* btn = nullptr;
};

}  // namespace rovane
