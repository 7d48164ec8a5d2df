#pragma once

#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Singleton.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/base/BigNumber.h"
#include "game/board/MainScreenSeam.h"
#include "game/board/SlotPanelSeam.h"

namespace rovane {

class BoardFeedback;
class EquipmentItem;
class FirstMergeHint;
class SlotItem;

// The board: the 24 slots and the pieces on them. Forges new pieces, keeps the total output,
// runs automatic merges and clears the board on a level change or a rebirth.
class RovGamePlay : public Singleton<RovGamePlay> {
 public:
  static constexpr float kAutoMergeMoveSeconds = 0.2f;
  static constexpr float kRefillHeadStart = 0.5f;
  static constexpr float kFlyTipSeconds = 2.0f;
  static constexpr const char* kBoardFullTip = "boardFullTip";
  static constexpr const char* kMaxMergeTip = "maxMergeTip";

  void InitGamePlay();
  // Forges one piece into the lowest free slot; false when the board is full.
  bool CreateNewItem();
  EquipmentItem& CreateEquipItem(int equipId);
  void DestoryEquipItem(EquipmentItem& equ);
  void UpdateTotalOutputSpeed();
  // Every piece recomputes its output (the gold x2 bonus started or ended), then the total.
  void UpdateAllEquipItemsOutSpeed();
  void UpgradeLowLevelEquipment();
  // Starts at most one merge: the newest mergeable piece moves onto the oldest of its id.
  void AutoMerge();
  void CleanAllEquipments();
  void NextLevel();
  void Prestige();
  void UpdateAllBgColor();
  std::string GetSlotInfoStr() const;

  bool IsInPendingMerge(const EquipmentItem& piece) const;
  // The player took hold of `piece`: a pending merge it is either side of is called off, and a
  // mover the player is not holding goes back to its own slot.
  void CancelPendingMerge(const EquipmentItem& piece);

  // A fly tip of the localized `key`.
  void ShowTip(const char* key) const;

  // The main screen and the panel a tapped slot opens, once the scene wires them in.
  void SetScreen(MainScreenSeam& seam) { screen_ = &seam; }
  void SetSlotPanel(SlotPanelSeam& seam) { slotPanel_ = &seam; }
  SlotPanelSeam& slotPanel() const { return *slotPanel_; }

  Prefab slotItemTemplate;
  std::vector<SlotItem*> slotList;
  GameObject* slotRoot = nullptr;
  int slotCount = 0;
  Prefab equipmentItemTemplate;
  std::vector<EquipmentItem*> equipmentList;
  GameObject* equipRoot = nullptr;
  Vector3 getResScale{1.5f, 1.5f, 1.5f};
  Ease resEase = Ease::Linear;
  BigNumber totalOutputSpeed;
  bool init = false;
  // How the board answers touches and teaches the first merge (set in the scene; none in a bare board).
  BoardFeedback* feedback = nullptr;
  FirstMergeHint* mergeHint = nullptr;

 private:
  MainScreenSeam unwiredScreen_;
  SlotPanelSeam unwiredSlotPanel_;
  MainScreenSeam* screen_ = &unwiredScreen_;
  SlotPanelSeam* slotPanel_ = &unwiredSlotPanel_;

  // A piece moving onto its partner; both stay on the board until the move completes.
  struct PendingMerge {
    EquipmentItem* ei;
    EquipmentItem* mergeItem;
    TweenHandle move;
  };

  int ChooseForgedId(const SlotItem& target);
  bool CanAutoMerge(const EquipmentItem& piece) const;
  void CompleteAutoMerge(EquipmentItem* ei, EquipmentItem* mergeItem);
  bool IsOnBoard(const EquipmentItem* piece) const;

  std::vector<PendingMerge> pendingMerges_;
  // The player has been told the board is full since it last forged.
  bool toldFull_ = false;
};

}  // namespace rovane
