#pragma once

#include <array>
#include <string>

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"
#include "game/core/PurchaseResult.h"

namespace rovane {

class Button;
class GameObject;
class Image;
class Text;
class EquipmentItem;
class PlayerSlotInfoData;
class SlotItem;
class SlotUIRunesItem;

// The panel of one board slot: its piece and output, the summed effect of its runes, its sockets
// and the button that opens one more socket for diamonds. The piece is looked up on the slot each
// time it is used: an automatic merge may take it away while the panel is open.
class RovSlotUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  using BasePanelV2::Show;
  void Show(PlayerSlotInfoData& slotInfo, SlotItem& slotItem);
  // Puts one rune of `runesId` into the socket; a rune already there goes back to the inventory.
  PurchaseResult CheckUseRune(int runesIndex, int runesId) const;
  PurchaseResult UseRune(int runesIndex, int runesId);
  // Takes the rune the slot's record holds in that socket back into the inventory.
  PurchaseResult UnuseRune(int runesIndex);
  void UpdateRunesItemList();
  void UpdateRunesEffectText();
  void UpdateGoldSpeed();
  void UpdateUpgradeBtn();
  void UpgradePress();
  // Sockets, effect and output on the panel, and the rune icons on the board.
  void RefreshRunes();
  int CurSlotIndex() const;

  // No runes, or one line per rune type present: Fortune, Haste, then Profit.
  static std::string EffectText(const PlayerSlotInfoData& slot);

  SlotItem* curSlotItem = nullptr;
  PlayerSlotInfoData* slotInfoData = nullptr;
  Widget<Image> equipImage{this, "equipImage"};
  Widget<Text> equipNameText{this, "equipNameText"};
  Widget<Text> goldSpeedText{this, "goldSpeedText"};
  Widget<Text> effectValueText{this, "effectValueText"};
  std::array<SlotUIRunesItem*, 3> runesItemList{};
  Widget<Button> upgradeBtn{this, "upgradeBtn"};
  Widget<Text> upgradeBtnText{this, "upgradeBtnText"};
  Widget<Text> upgradeCostText{this, "upgradeCostText"};
  Widget<Text> upgradeTipText{this, "upgradeTipText"};
  Widget<Text> titleText{this, "titleText"};
  Widget<Image> curEquipTypeIcon{this, "curEquipTypeIcon"};
  Widget<Text> curEquipTypeAndIndexText{this, "curEquipTypeAndIndexText"};
  Widget<GameObject> curEquipRoot{this, "curEquipRoot"};

 private:
  EquipmentItem* Piece() const;
  void UpdateText();
  void UpdatePiece();
};

}  // namespace rovane
