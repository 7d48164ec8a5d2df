#pragma once

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"
#include "game/core/PurchaseResult.h"

namespace rovane {

class Button;
class Image;
class Text;
class PlayerRunesData;

// The detail of one rune kind: its effect and count, putting it into the socket the rune panel was
// opened for, and upgrading it.
class RovRunesInfoUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  using BasePanelV2::Show;
  void Show(PlayerRunesData& prd);
  void UsePress();
  void UpgradePress();

  Widget<Text> runesNameText{this, "runesNameText"};
  Widget<Text> countText{this, "countText"};
  Widget<Image> iconImage{this, "iconImage"};
  Widget<Image> icon2Image{this, "icon2Image"};
  Widget<Text> effectText{this, "effectText"};
  Widget<Text> upgradeTipText{this, "upgradeTipText"};
  Widget<Text> upgradeCostText{this, "upgradeCostText"};
  // Despite its name, the button that puts the rune into the socket.
  Widget<Button> unassignBtn{this, "unassignBtn"};
  Widget<Text> unassignBtnText{this, "unassignBtnText"};
  Widget<Button> upgradeBtn{this, "upgradeBtn"};
  Widget<Text> upgradeBtnText{this, "upgradeBtnText"};
  PlayerRunesData* playerRunesData = nullptr;

 private:
  // Whether the shown rune can go into the socket the rune panel was opened for.
  PurchaseResult CheckUse() const;
};

}  // namespace rovane
