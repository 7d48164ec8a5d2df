#pragma once

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Image;
struct EquipmentDBData;

// One piece in the handbook: its picture when reached, a lock when not.
class RovHandBookItem : public Component, public BoundWidgets {
 public:
  // Locked when the row's id is above `maxId`; shows the widget either way.
  void Init(const EquipmentDBData& row, int maxId);
  bool IsLocked() const;

  Widget<Button> btn{this, "bgImage"};
  Widget<Image> icon{this, "icon"};
  Widget<Image> lockImage{this, "lockImage"};
  Widget<Image> bgImage{this, "bgImage"};
  const EquipmentDBData* dbData = nullptr;
};

}  // namespace rovane
