#pragma once

#include "engine/tween/TweenHandle.h"
#include "framework/ui/BasePanelUI.h"
#include "game/base/GameEnums.h"
#include "game/board/BoardScreenSeam.h"

namespace rovane {

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

// The main screen over the board: gold, diamonds and output, the forge bar with its add-time
// button, the merge button, the timed-bonus offer and countdown, the gold x2 button and the row of
// panel buttons. Its one-second tick drives forging, the automatic merge and the bonus offer.
class RovMainUI : public BasePanelUI, public BoardScreenSeam {
 public:
  static constexpr float kUpdateTimeInterval = 1.0f;
  static constexpr float kAutoMergeInterval = 1.0f;
  static constexpr float kAddTimeCheckDelay = 0.2f;
  static constexpr int kAddTimeHintPresses = 9;
  static constexpr int kOfferPause = 3;
  static constexpr int kBonusTicks = 300;

  void BtnEvent() override;
  // Shown once at start-up: refreshes everything and starts the tick.
  void Show() override;
  void MainUITimeTick();
  // Forges when the forge time is due; true when it was due, whether or not a piece fitted.
  bool CheckCreateNewItem();

  void UpdateGoldCount();
  // The gold changes with every payout; its text is written once per shown frame.
  void GoldChanged() { goldTextStale_ = true; }
  void OnPresent() override;
  void UpdateDiamondCount();
  void SetForgeTime(float seconds) override { curTime = seconds; }
  void UpdateTotalOutputSpeed() override;
  void UpdateBonusTime();
  void ShowBonusCD();
  void UpdateBonusCD();
  void HideBonusCD();
  void ShowBonusBtn();
  void HideBonusBtn();
  void UpdateClickMergeImage();
  void UpdateProgressBar(bool now);
  void UpdateText();
  // On the TapTap build, the daily store prompt at the first start of each day.
  void ShowDailyStorePrompt();

  void AddTimePress();
  void MergePress();

  Text* autoBtnText = nullptr;
  Text* guideBtnText = nullptr;
  Text* addTimeTipText = nullptr;
  GameObject* tipText = nullptr;
  int addTimeCount = 0;
  Text* goldCountText = nullptr;
  Text* diamondCountText = nullptr;
  Text* totalOutputSpeedText = nullptr;
  Button* addTimeBtn = nullptr;
  Button* autoMergeBtn = nullptr;
  GameObject* mergeLockImage = nullptr;
  RectTransform* mergeTextRct = nullptr;
  Button* upgradeBtn = nullptr;
  Button* levelBtn = nullptr;
  Button* bagBtn = nullptr;
  Button* achBtn = nullptr;
  Button* boxBtn = nullptr;
  Button* handBookBtn = nullptr;
  Button* prestigeBtn = nullptr;
  Button* settingBtn = nullptr;
  Button* dailyRewardBtn = nullptr;
  Button* guideBtn = nullptr;
  Image* newEquipmentBar = nullptr;
  float curTime = 0.0f;
  float updateTimeInterval = kUpdateTimeInterval;
  TweenHandle barTw;
  Text* bonusGoldx2Text = nullptr;
  Button* bonusGoldx2Btn = nullptr;
  Button* bonusBtn = nullptr;
  Image* icon_Up2Level = nullptr;
  Image* icon_AutoMerge = nullptr;
  Image* icon_DoubleItem = nullptr;
  Image* bonusCD = nullptr;
  Image* bonusCDIcon = nullptr;
  Button* bonusCDBtn = nullptr;
  float autoMergeTime = 0.0f;
  BonusType curShowBonusType = BonusType::None;
  int showBonusCD = 0;

 private:
  void ShowFlyTip(const std::string& key);
  void OnBonusCDPress();
  void OnGoldX2Press();
  void OnBonusOfferPress();

  bool goldTextStale_ = false;
};

}  // namespace rovane
