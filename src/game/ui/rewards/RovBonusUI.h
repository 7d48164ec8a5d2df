#pragma once

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"
#include "game/base/GameEnums.h"

namespace rovane {

class Button;
class GameObject;
class Text;

// The timed-bonus panel: what the offered bonus does, with its picture, and the advertisement that
// pays for it. Closing the panel of an offer withdraws the offer.
class RovBonusUI : public BasePanelV2 {
 public:
  using BasePanelV2::Show;

  void BtnEvent() override;
  // Offers `bt`; `cb` runs once the player has watched the advertisement to its end.
  void Show(BonusType bt, BtnEventCallBack cb);
  void HideEvent();
  void UpdateText();
  void AdPress();

  Widget<Text> titleText{this, "titleText"};
  Widget<Text> contentText{this, "contentText"};
  Widget<Button> adBtn{this, "adBtn"};
  Widget<Text> adBtnText{this, "adBtnText"};
  Widget<GameObject> goldX2Root{this, "goldX2Root"};
  Widget<GameObject> Up2LevelRoot{this, "Up2LevelRoot"};
  Widget<GameObject> doubleItemRoot{this, "doubleItemRoot"};
  Widget<GameObject> autoMergeRoot{this, "autoMergeRoot"};

 private:
  void ClosePress();

  BonusType bonusType = BonusType::None;
  BtnEventCallBack bonusCB;
};

}  // namespace rovane
