#pragma once

#include "engine/core/Component.h"
#include "game/base/GameEnums.h"

namespace rovane {

class Button;
class Image;
class Text;
class RovHandBookUI;

// A handbook tab: selects the equipment type whose pieces the handbook shows.
class RovHandBookTabBtn : public Component {
 public:
  // Wires the click to the handbook and sets the caption.
  void Init(RovHandBookUI& panel);
  // Highlighted when `cur` is this tab's type.
  void UpdateTap(EquipmentType cur);

  Button* btn = nullptr;
  EquipmentType equipType = EquipmentType::Weapon;
  Text* btnText = nullptr;
  Image* btnBg = nullptr;
  Image* icon = nullptr;
};

}  // namespace rovane
