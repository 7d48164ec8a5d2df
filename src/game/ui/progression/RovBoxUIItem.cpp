#include "game/ui/progression/RovBoxUIItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"
#include "game/core/RovTool.h"
#include "game/db/BoxDBData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/progression/RovBoxUI.h"

namespace rovane {

void RovBoxUIItem::Init(int id, RovBoxUI& panel) {
  if (!isInit_) {
    isInit_ = true;
    panel_ = &panel;
    dbData_ = RovDataManager::Instance().GetBoxDB(id);
    btn->onClick.Subscribe([this] { BoxPress(); });
  }
  if (dbData_ == nullptr) return;
  boxName->text = PanelSupport::TableText(RovTool::GetBoxName(dbData_->runeslevel));
  boxIcon->sprite = RovTool::Instance().GetBoxIcon(dbData_->runeslevel);
  UpdateCost();
}

void RovBoxUIItem::UpdateCost() {
  if (dbData_ == nullptr) return;
  costText->text = std::to_string(dbData_->opencost);
  costText->color = PanelSupport::PriceColor(PanelSupport::Purchases().CheckBuyBox(dbData_->id));
}

void RovBoxUIItem::BoxPress() {
  if (dbData_ == nullptr) return;
  if (const PurchaseResult bought = PanelSupport::Purchases().BuyBox(dbData_->id); !bought.ok()) {
    PanelSupport::Refuse(bought);
    return;
  }
  panel_->UpdateBoxList();
}

}  // namespace rovane
