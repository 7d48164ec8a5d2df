#pragma once

#include <vector>

#include "engine/core/Prefab.h"
#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

namespace rovane {

class GameObject;
class Text;
class RovDailyRewardUIItem;
class RovGetUI;

// The sign-in calendar: one entry per day of the daily-reward table, claimed, claimable or waiting.
class RovDailyRewardUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  void Show() override;
  // Closing refreshes the daily-reward badge.
  void Hide() override;
  // One entry per row of the table, created from the template the first time.
  void UpdateItemList();
  void UpdateText();

  const std::vector<RovDailyRewardUIItem*>& Items() const { return itemList_; }

  Widget<Text> titleText{this, "titleText"};
  Widget<Text> tipText{this, "tipText"};
  Prefab itemTemplate;
  // Holds the entries; entry k goes into its k-th child (a cell of the layout) when there is one.
  Widget<GameObject> gridTsf{this, "gridTsf"};
  // The claim panel an entry opens.
  RovGetUI* getUI = nullptr;

 private:
  std::vector<RovDailyRewardUIItem*> itemList_;
};

}  // namespace rovane
