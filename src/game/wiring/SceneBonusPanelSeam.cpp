#include "game/wiring/SceneBonusPanelSeam.h"

#include "game/ui/PanelSupport.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/rewards/RovBonusUI.h"

namespace rovane {

void SceneBonusPanelSeam::ShowBonusPanel(BonusType bonus) {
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
