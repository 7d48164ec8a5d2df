#pragma once

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Image;

// One drawn rune of the open-box panel.
class RovBoxRuneItem : public Component, public BoundWidgets {
 public:
  // Hidden for an id of 0 or less, else shown with the rune's icon.
  void Show(int runeId);

  Widget<Image> runeIcon{this, "runeIcon{}"};
};

}  // namespace rovane
