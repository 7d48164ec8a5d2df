#pragma once

#include "engine/core/Component.h"

namespace rovane {

class Button;
class Image;
struct EquipmentDBData;

// One piece in the handbook: its picture when reached, a lock when not.
class RovHandBookItem : public Component {
 public:
  // Locked when the row's id is above `maxId`; shows the widget either way.
  void Init(const EquipmentDBData& row, int maxId);
  bool IsLocked() const;

  Button* btn = nullptr;
  Image* icon = nullptr;
  Image* lockImage = nullptr;
  Image* bgImage = nullptr;
  const EquipmentDBData* dbData = nullptr;
};

}  // namespace rovane
