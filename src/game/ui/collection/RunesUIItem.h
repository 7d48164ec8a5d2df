#pragma once

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Image;
class Text;
class PlayerRunesData;

// One rune kind of the rune panel: its icon, dimmed when none is owned, and the count; a tap opens
// its detail panel.
class RunesUIItem : public Component, public BoundWidgets {
 public:
  void Init(PlayerRunesData& runes);
  void UpdateCount();

  Widget<Button> btn{this, "{}"};
  Widget<Text> runesCountText{this, "{}Count"};
  Widget<Image> iconImage{this, "{}Icon"};
  PlayerRunesData* runeData = nullptr;
};

}  // namespace rovane
