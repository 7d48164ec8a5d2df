#include "game/ui/collection/RovHandBookUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"
#include "game/db/GameTables.h"
#include "game/db/LevelDBData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/collection/RovHandBookItem.h"
#include "game/ui/collection/RovHandBookTabBtn.h"

namespace rovane {

void RovHandBookUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
  for (RovHandBookTabBtn* tab : tabBtnList) tab->Init(*this);
}

void RovHandBookUI::Show() {
  BasePanelV2::Show();
  titleText->text = PanelSupport::Localized("handBookTitle");
  if (curSelectType == EquipmentType::None) curSelectType = EquipmentType::Weapon;
  UpdateItemList();
  UpdateTabBtnList();
}

void RovHandBookUI::ChangeTab(EquipmentType targetTab) {
  if (targetTab == curSelectType) return;
  curSelectType = targetTab;
  for (RovHandBookItem* item : itemList_) item->gameObject().SetActive(false);
  UpdateItemList();
  UpdateTabBtnList();
}

int RovHandBookUI::UnlockedId(const PlayerData& player, const GameTables& tables, EquipmentType type) {
  if (type == player.handBookMaxEquipmentType) return player.handBookMaxEquipmentId;
  const LevelDBData* level = tables.GetLevelDBData(type);
  const LevelDBData* furthest = tables.GetLevelDBData(player.handBookMaxEquipmentType);
  // Measured against the furthest level reached, not the current one, which a rebirth sets back.
  if (level != nullptr && furthest != nullptr && level->id < furthest->id) return level->maxequipmentid;
  return 0;
}

void RovHandBookUI::UpdateItemList() {
  RovDataManager& data = RovDataManager::Instance();
  const auto found = data.equipmentDBListDic.find(curSelectType);
  curDBDataList = found == data.equipmentDBListDic.end() ? std::vector<const EquipmentDBData*>{} : found->second;
  if (curDBDataList.empty()) return;
  const int unlocked = UnlockedId(PanelSupport::Player(), data.tables(), curSelectType);
  for (std::size_t i = 0; i < curDBDataList.size(); ++i) {
    if (i >= itemList_.size()) {
      const std::vector<GameObject*>& cells = gridTsf->children();
      GameObject& parent = i < cells.size() ? *cells[i] : *gridTsf;
      itemList_.push_back(Util::CreateItem<RovHandBookItem>(itemTemplate, parent));
    }
    itemList_[i]->Init(*curDBDataList[i], unlocked);
  }
}

void RovHandBookUI::UpdateTabBtnList() {
  for (RovHandBookTabBtn* tab : tabBtnList) tab->UpdateTap(curSelectType);
}

}  // namespace rovane
