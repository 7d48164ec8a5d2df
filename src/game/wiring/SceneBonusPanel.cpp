#include "game/wiring/SceneBonusPanel.h"

#include "game/ui/PanelSupport.h"
#include "game/ui/RovBonusUI.h"
#include "game/ui/RovUIManager.h"

namespace rovane {

void SceneBonusPanel::ShowBonusPanel(BonusType bonus) {
  RovBonusUI* panel = RovUIManager::Instance().bonusUI;
  if (panel == nullptr || bonus == BonusType::None) {
    BonusPanelSeam::ShowBonusPanel(bonus);
    return;
  }
  panel->Show(bonus, [bonus] {
    if (const PurchaseResult earned = PanelSupport::Purchases().EarnBonus(bonus); !earned.ok())
      PanelSupport::Refuse(earned);
  });
}

}  // namespace rovane
