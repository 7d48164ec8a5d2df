#pragma once

#include "framework/ui/BasePanelV2.h"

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

  Text* descText = nullptr;
  Text* titleText = nullptr;
  RunesUIGroupItem* groupProfit = nullptr;
  RunesUIGroupItem* groupHaste = nullptr;
  RunesUIGroupItem* groupFortune = nullptr;
  Button* upgradeAllBtn = nullptr;
  Text* upgradeAllBtnText = nullptr;
  Button* unassignBtn = nullptr;
  Text* unassignBtnText = nullptr;
  bool isInit = false;
  int curRuneIndex = 0;
  int curRuneId = 0;
};

}  // namespace rovane
