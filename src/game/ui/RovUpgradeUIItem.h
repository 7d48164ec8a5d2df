#pragma once

#include <string>

#include "engine/core/Component.h"

namespace rovane {

class Button;
class Image;
class Text;
class PlayerUpgradeStanardData;
class RovUpgradeUI;

// One entry of the upgrade panel: an upgrade's icon, level, name, effect and the button that buys
// its next level.
class RovUpgradeUIItem : public Component {
 public:
  // Shows `up`; the first call also wires the button.
  void Init(PlayerUpgradeStanardData& up, RovUpgradeUI& panel);
  void UpdateAttri();
  void UpdateCostText();
  std::string GetName() const;
  std::string GetDesc() const;
  void UpgradePress();

  Image* icon = nullptr;
  Text* levelText = nullptr;
  Text* nameText = nullptr;
  Text* descText = nullptr;
  Button* upgradeBtn = nullptr;
  Text* upgradeText = nullptr;
  Text* costCountText = nullptr;
  Image* costResIcon = nullptr;

 private:
  PlayerUpgradeStanardData* upgradeData_ = nullptr;
  RovUpgradeUI* panel_ = nullptr;
};

}  // namespace rovane
