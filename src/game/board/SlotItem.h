#pragma once

#include "engine/core/Component.h"
#include "game/base/GameEnums.h"

namespace rovane {

class EquipmentItem;
class PlayerSlotInfoData;
class SlotRuneItem;
class SpriteRenderer;
class TextMesh;

// One cell of the board: the piece standing in it, its background colour, its label and its
// three rune icons, linked both ways with the slot's persistent record.
class SlotItem : public Component {
 public:
  static constexpr float kColorTweenSeconds = 0.2f;

  struct Parts {
    TextMesh* stateText = nullptr;
    SpriteRenderer* bgSprite = nullptr;
    SlotRuneItem* runeItem1 = nullptr;
    SlotRuneItem* runeItem2 = nullptr;
    SlotRuneItem* runeItem3 = nullptr;
  };
  explicit SlotItem(const Parts& parts)
      : stateText(parts.stateText),
        bgSprite(parts.bgSprite),
        runeItem1(parts.runeItem1),
        runeItem2(parts.runeItem2),
        runeItem3(parts.runeItem3) {}

  // Links the record of slot `index` and re-creates the piece saved in it, if any.
  void Init(int index);
  void AddItem(EquipmentItem* ei);
  void RemoveItem();
  void ChangeState(SlotState st);
  void UpdateBgColor();
  void UpdateStateText();
  void UpdaetRunes();
  // The player tapped the slot.
  void OpenSlotUI();

  int slotIndex = 0;
  SlotState slotState = SlotState::None;
  EquipmentItem* equipmentItem = nullptr;
  TextMesh* stateText;
  SpriteRenderer* bgSprite;
  PlayerSlotInfoData* playerSlotInfoData = nullptr;
  SlotRuneItem* runeItem1;
  SlotRuneItem* runeItem2;
  SlotRuneItem* runeItem3;
};

}  // namespace rovane
