#pragma once

#include <vector>

#include "engine/core/Prefab.h"
#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

namespace rovane {

class GameObject;
class Text;
class RovUpgradeUIItem;

// The upgrade panel: one entry per upgrade of the current equipment type.
class RovUpgradeUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  void Show() override;
  // Closing refreshes the upgrade badge.
  void Hide() override;
  // One entry per upgrade of the profile's list, created from the template the first time.
  void UpdateItemList();
  // Gold has changed: every entry re-colours its price.
  void UpdateOtherItemCost();

  const std::vector<RovUpgradeUIItem*>& Items() const { return upItemList_; }

  Widget<Text> titleText{this, "titleText"};
  Prefab itemTemplate;
  // Holds the entries; entry k goes into its k-th child (a row of the layout) when there is one.
  Widget<GameObject> gridTsf{this, "gridTsf"};

 private:
  std::vector<RovUpgradeUIItem*> upItemList_;
};

}  // namespace rovane
