#pragma once

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"
#include "game/base/GameEnums.h"

namespace rovane {

class Button;
class Image;
class Text;
class RovHandBookUI;

// A handbook tab: selects the equipment type whose pieces the handbook shows.
class RovHandBookTabBtn : public Component, public BoundWidgets {
 public:
  // Wires the click to the handbook and sets the caption.
  void Init(RovHandBookUI& panel);
  // Highlighted when `cur` is this tab's type.
  void UpdateTap(EquipmentType cur);

  Widget<Button> btn{this, "{}"};
  EquipmentType equipType = EquipmentType::Weapon;
  Widget<Text> btnText{this, "{}Text"};
  Widget<Image> btnBg{this, "{}"};
  Widget<Image> icon{this, "{}Icon"};
};

}  // namespace rovane
