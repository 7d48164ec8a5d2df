#include "game/ui/progression/RovUpgradeUIItem.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/CompositeFormat.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerUpgradeStanardData.h"
#include "game/core/RovTool.h"
#include "game/db/UpgradeStanardDBData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/progression/RovUpgradeUI.h"

namespace rovane {

namespace {
constexpr float kPercent = 100.0f;
}

void RovUpgradeUIItem::Init(PlayerUpgradeStanardData& up, RovUpgradeUI& panel) {
  if (panel_ == nullptr) upgradeBtn->onClick.Subscribe([this] { UpgradePress(); });
  panel_ = &panel;
  upgradeData_ = &up;
  nameText->text = GetName();
  icon->sprite = RovTool::Instance().GetUpgradeIcon(up.dbData->upgradetype);
  UpdateAttri();
}

std::string RovUpgradeUIItem::GetName() const { return PanelSupport::TableText(upgradeData_->dbData->upgradename); }

std::string RovUpgradeUIItem::GetDesc() const { return PanelSupport::TableText(upgradeData_->dbData->upgradedes); }

void RovUpgradeUIItem::UpdateAttri() {
  levelText->text = std::to_string(upgradeData_->level);
  const float effect = upgradeData_->effectValue;
  std::string value;
  switch (upgradeData_->dbData->upgradetype) {
    case UpgradeType::Diamond:
    case UpgradeType::Double:
    case UpgradeType::NBEquipment:
      value = CompositeFormat::ToText(effect * kPercent);
      break;
    case UpgradeType::NewEquipmentTIme:
      value = CompositeFormat::ToText(effect);
      break;
    case UpgradeType::EquipmentLevel:
      value = CompositeFormat::ToText(static_cast<int>(std::ceil(effect)));
      break;
  }
  descText->text = CompositeFormat::Format(GetDesc(), {value});
  UpdateCostText();
}

void RovUpgradeUIItem::UpdateCostText() {
  const PurchaseResult check = PanelSupport::Purchases().CheckBuyUpgrade(*upgradeData_);
  if (check == PurchaseStatus::MaxLevel) {
    upgradeText->text = PanelSupport::Localized("maxLevel");
    PanelSupport::SetActive(costResIcon, false);
    PanelSupport::SetActive(costCountText, false);
    return;
  }
  upgradeText->text = PanelSupport::Localized("upgrade");
  PanelSupport::SetActive(costResIcon, true);
  PanelSupport::SetActive(costCountText, true);
  costCountText->text = PanelSupport::Amount(upgradeData_->upgradeCost);
  costCountText->color = PanelSupport::PriceColor(check);
}

void RovUpgradeUIItem::UpgradePress() {
  if (const PurchaseResult bought = PanelSupport::Purchases().BuyUpgrade(*upgradeData_); !bought.ok()) {
    PanelSupport::Refuse(bought);
    return;
  }
  UpdateAttri();
  panel_->UpdateOtherItemCost();
  PanelSupport::PlayAudio("Upgrade");
}

}  // namespace rovane
