#pragma once

#include "framework/ui/BasePanelV2.h"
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

  Text* runesNameText = nullptr;
  Text* countText = nullptr;
  Image* iconImage = nullptr;
  Image* icon2Image = nullptr;
  Text* effectText = nullptr;
  Text* upgradeTipText = nullptr;
  Text* upgradeCostText = nullptr;
  // Despite its name, the button that puts the rune into the socket.
  Button* unassignBtn = nullptr;
  Text* unassignBtnText = nullptr;
  Button* upgradeBtn = nullptr;
  Text* upgradeBtnText = nullptr;
  PlayerRunesData* playerRunesData = nullptr;

 private:
  // Whether the shown rune can go into the socket the rune panel was opened for.
  PurchaseResult CheckUse() const;
};

}  // namespace rovane
