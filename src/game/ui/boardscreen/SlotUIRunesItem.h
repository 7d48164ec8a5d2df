#pragma once

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Image;

// One rune socket of the slot panel: its rune's icon, or the empty frame; a tap opens the rune
// panel for this socket.
class SlotUIRunesItem : public Component, public BoundWidgets {
 public:
  void ShowItem(int runeId, int runeIndex);

  Widget<Button> btn{this, "socket{}"};
  Widget<Image> runeIcon{this, "socketIcon{}"};
  int runeIndex = 0;
  int runeId = 0;

 private:
  bool wired_ = false;
};

}  // namespace rovane
