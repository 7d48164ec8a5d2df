#include "game/ui/progression/RovLevelUIItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/CompositeFormat.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"
#include "game/db/LevelDBData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/progression/RovLevelUI.h"

namespace rovane {

void RovLevelUIItem::UpdateItem() {
  if (dbData_ == nullptr) {
    dbData_ = RovDataManager::Instance().GetLevelDBData(equipmentType);
    if (dbData_ == nullptr) return;
    unLockCost_ = BigNumber::Parse(dbData_->unlockcost);
    levelBtn->onClick.Subscribe([this] { LevelBtnPress(); });
  }
  progressText->text.clear();
  levelState_ = PanelSupport::Purchases().GetLevelState(*dbData_);
  const bool next = levelState_ == LevelState::NextLevel;
  costRoot->SetActive(next);
  const bool open = levelState_ == LevelState::Cur || levelState_ == LevelState::Finish;
  // A level not reached shows its piece dimmed under a lock: a black shape tells a player nothing.
  icon->color = open ? PanelSupport::kFull : PanelSupport::kLocked;
  lockMark->SetActive(!open);
  // In the game's letters the table's own text, as it always was; else the price in the chosen form.
  const bool letters = PanelSupport::Player().display.notation == NumberNotation::Letters;
  if (next) costText->text = letters ? dbData_->unlockcost : PanelSupport::Amount(unLockCost_);
  if (levelState_ == LevelState::Cur) {
    progressText->text = CompositeFormat::Format("({0}/{1})", {std::to_string(PanelSupport::Player().curMaxEquipmentId),
                                                               std::to_string(dbData_->maxequipmentid)});
  }
  if (levelState_ == LevelState::Finish) {
    progressText->text = CompositeFormat::Format("({0}/{0})", {std::to_string(dbData_->maxequipmentid)});
  }
}

void RovLevelUIItem::LevelBtnPress() {
  if (const PurchaseResult entered = PanelSupport::Purchases().BuyNextLevel(equipmentType); !entered.ok()) {
    PanelSupport::Refuse(entered);
    return;
  }
  if (panel != nullptr) panel->Hide();
  PanelSupport::FlyTip(PanelSupport::Localized("levelEntered"));
}

}  // namespace rovane
