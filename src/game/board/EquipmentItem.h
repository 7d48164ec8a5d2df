#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/base/BigNumber.h"
#include "game/base/NumberNotation.h"
#include "game/board/RisingPopup.h"
#include "game/board/TapTracker.h"

namespace rovane {

class DragDrop;
class GameObject;
class SlotItem;
class SpriteRenderer;
class TextMesh;
struct EquipmentDBData;

// One piece of equipment on the board: pays its gold once a second, and is dragged by the player
// onto other slots to move, swap or merge.
class EquipmentItem : public Component {
 public:
  static constexpr float kFirstOutputDelay = 0.1f;
  static constexpr float kOutputInterval = 1.0f;
  static constexpr float kPopupSeconds = 0.6f;
  static constexpr float kMoveSeconds = 0.2f;

  struct Parts {
    SpriteRenderer* icon = nullptr;
    DragDrop* drag = nullptr;
    GameObject* resObject = nullptr;
    TextMesh* resCountText = nullptr;
    GameObject* diamondObj = nullptr;
  };
  explicit EquipmentItem(const Parts& parts)
      : icon(parts.icon),
        drag(parts.drag),
        resObject(parts.resObject),
        resCountText(parts.resCountText),
        diamondObj(parts.diamondObj),
        goldPopup_(parts.resObject),
        diamondPopup_(parts.diamondObj) {}

  // What a piece of `row` pays once a second before its slot's runes and the bonuses.
  static BigNumber BaseOutput(const EquipmentDBData& row);

  // (Re)initialises the piece as equipment `id` of the current type; its payouts start afresh.
  void Init(int id);
  void UpdateOutputSpeed();
  // The survivor of a merge becomes the next id.
  void Upgrade();
  void OutPut();
  void ShowResObj(const std::string& count, bool crit);
  void ShowDiamondObj();

  void DragStarted();
  void DragUpdated();
  void DragEnded();

  void OnEnable() override;
  void OnDisable() override;
  void OnPresent() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

  // Tweens this piece to `target`'s position.
  void MoveTo(const SlotItem& target);

  SpriteRenderer* icon;
  SlotItem* slot = nullptr;
  const EquipmentDBData* dbData = nullptr;
  DragDrop* drag;
  bool onDrag = false;
  SlotItem* tempSlot = nullptr;
  GameObject* resObject;
  TextMesh* resCountText;
  GameObject* diamondObj;
  BigNumber outPutSpeed;
  BigNumber baseOutPutSpeed;

 private:
  void InitOutputSpeed();
  // The text of `amount` in the chosen notation: a piece pays the same amount second after second,
  // so the last text is kept rather than written again.
  const std::string& PayoutText(const BigNumber& amount);
  // The drop rules: back, move, swap or merge, by what stands in `target`.
  void ApplyDrop(SlotItem* target);
  std::string DragLog(const char* what) const;

  // A press released where it began is a tap on the piece's slot.
  TapTracker tap_;
  RisingPopup goldPopup_;
  RisingPopup diamondPopup_;
  BigNumber lastPayout_;
  NumberNotation lastPayoutNotation_ = NumberNotation::Letters;
  std::string lastPayoutText_;
  Event<>::Handle startedHandle_ = 0;
  Event<>::Handle updatedHandle_ = 0;
  Event<>::Handle endedHandle_ = 0;
};

}  // namespace rovane
