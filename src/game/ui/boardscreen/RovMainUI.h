#pragma once

#include "engine/tween/TweenHandle.h"
#include "framework/ui/BasePanelUI.h"
#include "framework/ui/Widget.h"
#include "game/base/GameEnums.h"
#include "game/board/MainScreenSeam.h"

namespace rovane {

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

// The main screen over the board: gold, diamonds and output, the forge bar with its add-time
// button, the merge button, the timed-bonus offer and countdown, the gold x2 button and the row of
// panel buttons. Its one-second tick drives forging, the automatic merge and the bonus offer.
class RovMainUI : public BasePanelUI, public MainScreenSeam {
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

  Widget<Text> autoBtnText{this, "autoBtnText"};
  Widget<Text> guideBtnText{this, "guideBtnText"};
  Widget<Text> addTimeTipText{this, "addTimeTipText"};
  Widget<GameObject> tipText{this, "tipText"};
  int addTimeCount = 0;
  Widget<Text> goldCountText{this, "goldCountText"};
  Widget<Text> diamondCountText{this, "diamondCountText"};
  Widget<Text> totalOutputSpeedText{this, "totalOutputSpeedText"};
  Widget<Button> addTimeBtn{this, "addTimeBtn"};
  Widget<Button> autoMergeBtn{this, "autoMergeBtn"};
  Widget<GameObject> mergeLockImage{this, "mergeLockImage"};
  Widget<RectTransform> mergeTextRct{this, "autoBtnText"};
  Widget<Button> upgradeBtn{this, "upgradeBtn"};
  Widget<Button> levelBtn{this, "levelBtn"};
  Widget<Button> bagBtn{this, "bagBtn"};
  Widget<Button> achBtn{this, "achBtn"};
  Widget<Button> boxBtn{this, "boxBtn"};
  Widget<Button> handBookBtn{this, "handBookBtn"};
  Widget<Button> prestigeBtn{this, "prestigeBtn"};
  Widget<Button> settingBtn{this, "settingBtn"};
  Widget<Button> dailyRewardBtn{this, "dailyRewardBtn"};
  Widget<Button> guideBtn{this, "guideBtn"};
  Widget<Image> newEquipmentBar{this, "newEquipmentBar"};
  float curTime = 0.0f;
  float updateTimeInterval = kUpdateTimeInterval;
  TweenHandle barTw;
  Widget<Text> bonusGoldx2Text{this, "bonusGoldx2Text"};
  Widget<Button> bonusGoldx2Btn{this, "bonusGoldx2Btn"};
  Widget<Button> bonusBtn{this, "bonusBtn"};
  Widget<Image> icon_Up2Level{this, "icon_Up2Level"};
  Widget<Image> icon_AutoMerge{this, "icon_AutoMerge"};
  Widget<Image> icon_DoubleItem{this, "icon_DoubleItem"};
  Widget<Image> bonusCD{this, "bonusCD"};
  Widget<Image> bonusCDIcon{this, "bonusCDIcon"};
  Widget<Button> bonusCDBtn{this, "bonusCDBtn"};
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
