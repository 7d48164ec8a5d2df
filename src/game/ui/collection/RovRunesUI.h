#pragma once

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Text;
class RunesUIGroupItem;

// The rune panel opened from a socket of the slot panel: the whole inventory in three families,
// upgrading all runes at once and taking the socket's rune out.
class RovRunesUI : public BasePanelV2 {
 public:
  static constexpr int kProfitFirstId = 1;
  static constexpr int kHasteFirstId = 6;
  static constexpr int kFortuneFirstId = 11;

  void BtnEvent() override;
  using BasePanelV2::Show;
  void Show(int rIndex, int rId);
  void UpdateGroup();
  void UpgradeAllPress();
  void UnassignPress();

  Widget<Text> descText{this, "descText"};
  Widget<Text> titleText{this, "titleText"};
  RunesUIGroupItem* groupProfit = nullptr;
  RunesUIGroupItem* groupHaste = nullptr;
  RunesUIGroupItem* groupFortune = nullptr;
  Widget<Button> upgradeAllBtn{this, "upgradeAllBtn"};
  Widget<Text> upgradeAllBtnText{this, "upgradeAllBtnText"};
  Widget<Button> unassignBtn{this, "unassignBtn"};
  Widget<Text> unassignBtnText{this, "unassignBtnText"};
  bool isInit = false;
  int curRuneIndex = 0;
  int curRuneId = 0;
};

}  // namespace rovane
