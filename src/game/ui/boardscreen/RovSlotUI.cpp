#include "game/ui/boardscreen/RovSlotUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/CompositeFormat.h"
#include "game/board/EquipmentItem.h"
#include "game/board/SlotItem.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerSlotInfoData.h"
#include "game/core/RovTool.h"
#include "game/db/EquipmentDBData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/boardscreen/SlotUIRunesItem.h"

namespace rovane {

void RovSlotUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
  upgradeBtn->onClick.Subscribe([this] { UpgradePress(); });
}

void RovSlotUI::Show(PlayerSlotInfoData& slotInfo, SlotItem& slotItem) {
  slotInfoData = &slotInfo;
  curSlotItem = &slotItem;
  BasePanelV2::Show();
  UpdatePiece();
  UpdateRunesItemList();
  UpdateText();
  UpdateRunesEffectText();
  UpdateUpgradeBtn();
}

EquipmentItem* RovSlotUI::Piece() const { return curSlotItem != nullptr ? curSlotItem->equipmentItem : nullptr; }

int RovSlotUI::CurSlotIndex() const { return slotInfoData != nullptr ? slotInfoData->slotIndex : -1; }

void RovSlotUI::UpdatePiece() {
  const EquipmentItem* piece = Piece();
  curEquipRoot->SetActive(piece != nullptr);
  if (piece == nullptr) {
    equipNameText->text.clear();
    equipImage->gameObject().SetActive(false);
    goldSpeedText->text.clear();
    return;
  }
  const EquipmentDBData& row = *piece->dbData;
  curEquipTypeIcon->sprite = RovTool::Instance().GetEquipTypeIcon(row.equipmenttype);
  curEquipTypeAndIndexText->text = CompositeFormat::Format(
      "{0}#{1}", {PanelSupport::TableText(RovTool::GetEquipTypeName(row.equipmenttype)), std::to_string(row.id)});
  equipNameText->text = PanelSupport::TableText(row.equipmentname);
  equipImage->gameObject().SetActive(true);
  equipImage->sprite = RovTool::Instance().GetEquipmentIcon(row);
  UpdateGoldSpeed();
}

void RovSlotUI::UpdateText() {
  titleText->text = PanelSupport::Localized("slotTitle");
  upgradeBtnText->text = PanelSupport::Localized("upgrade");
  upgradeTipText->text = PanelSupport::Localized("slotUpgradeTip");
}

void RovSlotUI::UpdateRunesItemList() {
  for (SlotUIRunesItem* item : runesItemList) item->gameObject().SetActive(false);
  const PlayerSlotInfoData& slot = *slotInfoData;
  for (int index = 0; index < slot.runesSlotCount && index < PlayerSlotInfoData::kMaxRunesSlotCount; ++index)
    runesItemList[static_cast<std::size_t>(index)]->ShowItem(slot.RuneIdAt(index), index);
}

std::string RovSlotUI::EffectText(const PlayerSlotInfoData& slot) {
  if (slot.effectValue_Profit == 0.0f && slot.effectValue_Haste == 0.0f && slot.effectValue_Fortune == 0.0f)
    return PanelSupport::Localized("slotNoRunes");
  std::string text;
  if (slot.effectValue_Fortune > 0.0f)
    text += PanelSupport::LocalizedFormat("slotFortune", {CompositeFormat::ToText(slot.effectValue_Fortune)}) + "\n";
  if (slot.effectValue_Haste > 0.0f)
    text += PanelSupport::LocalizedFormat("slotHaste", {CompositeFormat::ToText(slot.effectValue_Haste)}) + "\n";
  if (slot.effectValue_Profit > 0.0f)
    text += PanelSupport::LocalizedFormat("slotProfit", {CompositeFormat::ToText(slot.effectValue_Profit)});
  return text;
}

void RovSlotUI::UpdateRunesEffectText() { effectValueText->text = EffectText(*slotInfoData); }

void RovSlotUI::UpdateGoldSpeed() {
  const EquipmentItem* piece = Piece();
  if (piece == nullptr) {
    goldSpeedText->text.clear();
    return;
  }
  goldSpeedText->text = PanelSupport::Amount(piece->outPutSpeed) + "/s";
}

void RovSlotUI::UpdateUpgradeBtn() {
  const PurchaseResult check = PanelSupport::Purchases().CheckOpenRunesSlot(*slotInfoData);
  if (check == PurchaseStatus::MaxLevel) {
    upgradeBtn->gameObject().SetActive(false);
    return;
  }
  upgradeBtn->gameObject().SetActive(true);
  upgradeCostText->text = std::to_string(slotInfoData->upgradeCost);
  upgradeCostText->color = PanelSupport::PriceColor(check);
}

void RovSlotUI::UpgradePress() {
  if (const PurchaseResult opened = PanelSupport::Purchases().OpenRunesSlot(*slotInfoData); !opened.ok()) {
    PanelSupport::Refuse(opened);
    return;
  }
  UpdateRunesItemList();
  UpdateUpgradeBtn();
}

PurchaseResult RovSlotUI::CheckUseRune(int runesIndex, int runesId) const {
  if (slotInfoData == nullptr) return PurchaseResult::Refused(PurchaseStatus::UnknownItem, "");
  return PanelSupport::Purchases().CheckSocketRune(*slotInfoData, runesIndex, runesId);
}

PurchaseResult RovSlotUI::UseRune(int runesIndex, int runesId) {
  const PurchaseResult used = PanelSupport::Purchases().SocketRune(*slotInfoData, runesIndex, runesId);
  UpdateGoldSpeed();
  return used;
}

PurchaseResult RovSlotUI::UnuseRune(int runesIndex) {
  const PurchaseResult unused = PanelSupport::Purchases().UnsocketRune(*slotInfoData, runesIndex);
  UpdateGoldSpeed();
  return unused;
}

void RovSlotUI::RefreshRunes() {
  UpdateRunesItemList();
  UpdateRunesEffectText();
  UpdateGoldSpeed();
  if (curSlotItem != nullptr) curSlotItem->UpdaetRunes();
}

}  // namespace rovane
