#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Image;
class Text;
class PlayerUpgradeStanardData;
class RovUpgradeUI;

// One entry of the upgrade panel: an upgrade's icon, level, name, effect and the button that buys
// its next level.
class RovUpgradeUIItem : public Component, public BoundWidgets {
 public:
  // Shows `up`; the first call also wires the button.
  void Init(PlayerUpgradeStanardData& up, RovUpgradeUI& panel);
  void UpdateAttri();
  void UpdateCostText();
  std::string GetName() const;
  std::string GetDesc() const;
  void UpgradePress();

  Widget<Image> icon{this, "icon"};
  Widget<Text> levelText{this, "levelText"};
  Widget<Text> nameText{this, "nameText"};
  Widget<Text> descText{this, "descText"};
  Widget<Button> upgradeBtn{this, "upgradeBtn"};
  Widget<Text> upgradeText{this, "upgradeText"};
  Widget<Text> costCountText{this, "costCountText"};
  Widget<Image> costResIcon{this, "costResIcon"};

 private:
  PlayerUpgradeStanardData* upgradeData_ = nullptr;
  RovUpgradeUI* panel_ = nullptr;
};

}  // namespace rovane
