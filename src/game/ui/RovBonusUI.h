#pragma once

#include "framework/ui/BasePanelV2.h"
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
  BonusType shownBonus() const { return bonusType; }

  Text* titleText = nullptr;
  Text* contentText = nullptr;
  Button* adBtn = nullptr;
  Text* adBtnText = nullptr;
  GameObject* goldX2Root = nullptr;
  GameObject* Up2LevelRoot = nullptr;
  GameObject* doubleItemRoot = nullptr;
  GameObject* autoMergeRoot = nullptr;

 private:
  void ClosePress();

  BonusType bonusType = BonusType::None;
  BtnEventCallBack bonusCB;
};

}  // namespace rovane
