#pragma once

#include <vector>

#include "engine/core/Prefab.h"
#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"
#include "game/base/GameEnums.h"

namespace rovane {

class GameObject;
class PlayerData;
class Text;
class GameTables;
class RovHandBookItem;
class RovHandBookTabBtn;
struct EquipmentDBData;

// The handbook: per equipment type, every piece of that type as reached or still locked.
class RovHandBookUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  void Show() override;
  // Shows the pieces of `targetTab`; the current tab again changes nothing.
  void ChangeTab(EquipmentType targetTab);
  void UpdateItemList();
  void UpdateTabBtnList();
  // The highest id of `type` the handbook shows unlocked: the furthest type up to the highest id
  // reached in it, every piece of the types before it (a rebirth does not lock them again), and none
  // of the types after it.
  static int UnlockedId(const PlayerData& player, const GameTables& tables, EquipmentType type);

  const std::vector<RovHandBookItem*>& Items() const { return itemList_; }

  EquipmentType curSelectType = EquipmentType::None;
  std::vector<RovHandBookTabBtn*> tabBtnList;
  Widget<GameObject> gridTsf{this, "gridTsf"};
  Prefab itemTemplate;
  Widget<Text> titleText{this, "titleText"};
  std::vector<const EquipmentDBData*> curDBDataList;

 private:
  std::vector<RovHandBookItem*> itemList_;
};

}  // namespace rovane
