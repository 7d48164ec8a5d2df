#pragma once

#include <vector>

#include "engine/core/Prefab.h"
#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

namespace rovane {

class GameObject;
class Text;
class RovAchievementItem;

// The achievement panel: one entry per achievement that has rows in the table.
class RovAchievementUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  void Show() override;
  // Closing refreshes the achievement badge.
  void Hide() override;

  const std::vector<RovAchievementItem*>& Items() const { return achItemList_; }

  Widget<Text> titleText{this, "titleText"};
  // Holds the entries; entry k goes into its k-th child (a row of the layout) when there is one.
  Widget<GameObject> itemRoot{this, "itemRoot"};
  Prefab itemTemplate;

 private:
  std::vector<RovAchievementItem*> achItemList_;
};

}  // namespace rovane
