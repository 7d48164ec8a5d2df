#include "game/ui/collection/RovRunesInfoUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/CompositeFormat.h"
#include "game/core/PlayerRunesData.h"
#include "game/core/RovTool.h"
#include "game/db/RunesDBData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/boardscreen/RovSlotUI.h"
#include "game/ui/collection/RovRunesUI.h"

namespace rovane {

namespace {

struct KindTexts {
  const char* name;
  const char* effect;
};

KindTexts TextsOf(RunesType type) {
  switch (type) {
    case RunesType::Fortune:
      return {"runeNameFortune", "runeEffectFortune"};
    case RunesType::Haste:
      return {"runeNameHaste", "runeEffectHaste"};
    case RunesType::Profit:
      break;
  }
  return {"runeNameProfit", "runeEffectProfit"};
}

}  // namespace

void RovRunesInfoUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
  unassignBtn->onClick.Subscribe([this] { UsePress(); });
  upgradeBtn->onClick.Subscribe([this] { UpgradePress(); });
}

void RovRunesInfoUI::Show(PlayerRunesData& prd) {
  BasePanelV2::Show();
  playerRunesData = &prd;
  const RunesDBData& row = *prd.dbData;
  const KindTexts texts = TextsOf(row.runestype);
  runesNameText->text = PanelSupport::Localized(texts.name);
  iconImage->sprite = RovTool::Instance().GetRuneIcon(row.id);
  icon2Image->sprite = iconImage->sprite;
  countText->text = std::to_string(prd.count);
  effectText->text = PanelSupport::LocalizedFormat(texts.effect, {std::to_string(row.effectvalue)});
  unassignBtnText->text = PanelSupport::Localized("useRune");
  upgradeBtnText->text = PanelSupport::Localized("runeUpgrade");
  upgradeTipText->text = PanelSupport::Localized("runeUpgradeTip");
  upgradeCostText->text = std::to_string(row.upgradecost);
  const PurchaseResult upgrade = PanelSupport::Purchases().CheckUpgradeRunes(prd);
  upgradeCostText->color = PanelSupport::PriceColor(upgrade);
  unassignBtnText->color = PanelSupport::PriceColor(CheckUse());
  const bool upgradable = upgrade != PurchaseStatus::MaxLevel;
  upgradeBtn->gameObject().SetActive(upgradable);
  upgradeTipText->gameObject().SetActive(upgradable);
}

PurchaseResult RovRunesInfoUI::CheckUse() const {
  const RovUIManager& registry = RovUIManager::Instance();
  if (registry.slotUI == nullptr || registry.runesUI == nullptr)
    return PurchaseResult::Refused(PurchaseStatus::UnknownItem, "");
  return registry.slotUI->CheckUseRune(registry.runesUI->curRuneIndex, playerRunesData->dbData->id);
}

void RovRunesInfoUI::UsePress() {
  RovUIManager& registry = RovUIManager::Instance();
  if (registry.slotUI == nullptr || registry.runesUI == nullptr) {
    PanelSupport::PlayAudio("Error");
    return;
  }
  if (const PurchaseResult used = registry.slotUI->UseRune(registry.runesUI->curRuneIndex, playerRunesData->dbData->id);
      !used.ok()) {
    PanelSupport::Refuse(used);
    return;
  }
  Hide();
  registry.runesUI->Hide();
  registry.slotUI->RefreshRunes();
  PanelSupport::PlayAudio(kClickSound);
}

void RovRunesInfoUI::UpgradePress() {
  if (const PurchaseResult upgraded = PanelSupport::Purchases().UpgradeRunes(*playerRunesData); !upgraded.ok()) {
    PanelSupport::Refuse(upgraded);
    return;
  }
  Hide();
  if (RovRunesUI* runes = RovUIManager::Instance().runesUI) runes->UpdateGroup();
  PanelSupport::PlayAudio(kClickSound);
}

}  // namespace rovane
