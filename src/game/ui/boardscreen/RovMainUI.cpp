#include "game/ui/boardscreen/RovMainUI.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/BasePanelV2.h"
#include "framework/ui/MessageBoxUI.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "game/board/RovGamePlay.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/settings/RovQDUI.h"
#include "shell/startup/Main.h"

namespace rovane {

namespace {

constexpr float kFlyTipSeconds = 2.0f;
constexpr float kLockedCaptionLeft = 65.0f;
constexpr float kLockedCaptionRight = 10.0f;
constexpr std::array<BonusType, 3> kOfferedBonuses = {BonusType::DoubleItem, BonusType::AutoMerge, BonusType::Up2Level};

PlayerData& Player() { return *RovDataManager::Instance().playerData; }

void PlayAudio(const char* name) { SoundManager::Instance().PlayAudio(name, false, 1.0f); }

// Opens a registered panel; a panel that is not built yet says so and the button does nothing more.
template <typename Panel>
void Open(Panel* panel, const char* name) {
  if (panel == nullptr) {
    Log::Warning(std::string("not built yet: ") + name);
    return;
  }
  panel->Show();
}

void ClickOpens(Button* button, BasePanelV2* RovUIManager::*panel, const char* name) {
  button->onClick.Subscribe([panel, name] {
    Open(RovUIManager::Instance().*panel, name);
    PlayAudio("UIClick");
  });
}

}  // namespace

void RovMainUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  guideBtn->onClick.Subscribe([] {
    PlayAudio("UIClick");
    Open(RovUIManager::Instance().guideUI, "guideUI");
  });
  bonusCDBtn->onClick.Subscribe([this] { OnBonusCDPress(); });
  bonusBtn->onClick.Subscribe([this] { OnBonusOfferPress(); });
  bonusGoldx2Btn->onClick.Subscribe([this] { OnGoldX2Press(); });
  ClickOpens(prestigeBtn, &RovUIManager::prestigeUI, "prestigeUI");
  ClickOpens(boxBtn, &RovUIManager::boxUI, "boxUI");
  ClickOpens(dailyRewardBtn, &RovUIManager::dailyRewardUI, "dailyRewardUI");
  ClickOpens(settingBtn, &RovUIManager::settingUI, "settingUI");
  ClickOpens(handBookBtn, &RovUIManager::handBookUI, "handBookUI");
  ClickOpens(levelBtn, &RovUIManager::levelUI, "levelUI");
  ClickOpens(bagBtn, &RovUIManager::bagUI, "bagUI");
  ClickOpens(achBtn, &RovUIManager::achUI, "achUI");
  ClickOpens(upgradeBtn, &RovUIManager::upgradeUi, "upgradeUi");
  addTimeBtn->onClick.Subscribe([this] { AddTimePress(); });
  autoMergeBtn->onClick.Subscribe([this] { MergePress(); });
}

void RovMainUI::Show() {
  BasePanelUI::Show();
  UpdateDiamondCount();
  UpdateGoldCount();
  UpdateTotalOutputSpeed();
  UpdateProgressBar(true);
  CancelInvoke();
  MainUITimeTick();
  UpdateClickMergeImage();
  UpdateBonusTime();
  ShowBonusCD();
  ShowDailyStorePrompt();
  UpdateText();
}

void RovMainUI::ShowDailyStorePrompt() {
  RovQDUI* prompt = RovUIManager::Instance().qdUI;
  if (prompt == nullptr || Main::Instance().channelType != EChannelType::TapTap) return;
  // A prompt without its store page would lead nowhere; the day stays unmarked for when it has one.
  if (!prompt->HasStoreLink()) {
    Log::Info("the daily store prompt has no store page set (links.tapTapStore)");
    return;
  }
  if (!Util::IsTodayFirstEnterGame(runtime().store(), runtime().clock())) return;
  prompt->Show();
}

void RovMainUI::MainUITimeTick() {
  if (!CheckCreateNewItem()) curTime += updateTimeInterval;
  UpdateProgressBar(false);
  if (Player().IsBonus(BonusType::AutoMerge)) {
    autoMergeTime += updateTimeInterval;
    if (autoMergeTime >= kAutoMergeInterval) {
      RovGamePlay::Instance().AutoMerge();
      autoMergeTime = 0.0f;
    }
  }
  UpdateBonusCD();
  ShowBonusBtn();
  Invoke([this] { MainUITimeTick(); }, updateTimeInterval);
}

bool RovMainUI::CheckCreateNewItem() {
  const PlayerData& player = Player();
  if (curTime < player.spawnTime) return false;
  RovGamePlay& board = RovGamePlay::Instance();
  if (!board.CreateNewItem()) return true;
  curTime = 0.0f;
  UpdateProgressBar(true);
  if (player.IsBonus(BonusType::DoubleItem)) {
    board.CreateNewItem();
  } else if (player.doubleForgeChance > 0.0f) {
    if (runtime().random().Chance(player.doubleForgeChance) && board.CreateNewItem()) Log::Info("double!!!");
  }
  return true;
}

void RovMainUI::UpdateGoldCount() {
  goldTextStale_ = false;
  goldCountText->text = Player().display.Shown(Player().goldCount);
}

void RovMainUI::OnPresent() {
  if (goldTextStale_) UpdateGoldCount();
}

void RovMainUI::UpdateDiamondCount() { diamondCountText->text = Player().display.Shown(Player().diamondCount); }

void RovMainUI::UpdateTotalOutputSpeed() {
  totalOutputSpeedText->text = Player().display.Shown(RovGamePlay::Instance().totalOutputSpeed) + "/s";
}

void RovMainUI::UpdateBonusTime() {
  const PlayerData& player = Player();
  bonusGoldx2Text->text =
      player.isBonusX2 ? Util::GetStringByTime(player.bonusX2Time) : Localization::Instance().GetString("bonusX2Idle");
}

void RovMainUI::ShowBonusCD() {
  const PlayerData& player = Player();
  if (player.curBonusTime <= 0) return;
  bonusCD->gameObject().SetActive(true);
  bonusCD->fillAmount = 1.0f;
  switch (player.curBonusType) {
    case BonusType::Up2Level:
      bonusCDIcon->sprite = icon_Up2Level->sprite;
      break;
    case BonusType::AutoMerge:
      bonusCDIcon->sprite = icon_AutoMerge->sprite;
      break;
    case BonusType::DoubleItem:
      bonusCDIcon->sprite = icon_DoubleItem->sprite;
      break;
    default:
      break;
  }
}

void RovMainUI::UpdateBonusCD() {
  const int left = Player().curBonusTime;
  const float target = left > 0 ? static_cast<float>(left) / static_cast<float>(kBonusTicks) : 0.0f;
  Image* fill = bonusCD;
  runtime().tweens().DoFloat(bonusCD->gameObject(), bonusCD->fillAmount, target, updateTimeInterval,
                             [fill](float value) { fill->fillAmount = value; });
}

void RovMainUI::HideBonusCD() {
  bonusCD->gameObject().SetActive(false);
  showBonusCD = kOfferPause;
}

void RovMainUI::ShowBonusBtn() {
  if (!Player().IsBonus(BonusType::None)) return;
  if (showBonusCD <= 0 && curShowBonusType == BonusType::None) {
    curShowBonusType =
        kOfferedBonuses[static_cast<size_t>(runtime().random().Range(0, static_cast<int>(kOfferedBonuses.size())))];
    bonusBtn->gameObject().SetActive(true);
    icon_Up2Level->gameObject().SetActive(curShowBonusType == BonusType::Up2Level);
    icon_AutoMerge->gameObject().SetActive(curShowBonusType == BonusType::AutoMerge);
    icon_DoubleItem->gameObject().SetActive(curShowBonusType == BonusType::DoubleItem);
    return;
  }
  showBonusCD -= 1;
}

void RovMainUI::HideBonusBtn() {
  bonusBtn->gameObject().SetActive(false);
  curShowBonusType = BonusType::None;
  showBonusCD = kOfferPause;
}

void RovMainUI::UpdateClickMergeImage() {
  const bool locked = !Player().clickMerge;
  mergeLockImage->SetActive(locked);
  // Offsets of the caption's corners from its stretched anchors: the lock takes the left part.
  const float left = locked ? kLockedCaptionLeft : 0.0f;
  const float right = locked ? kLockedCaptionRight : 0.0f;
  mergeTextRct->sizeDelta = Vector3{right - left, 0.0f, 0.0f};
  mergeTextRct->anchoredPosition = Vector3{(left + right) / 2.0f, 0.0f, 0.0f};
}

void RovMainUI::UpdateProgressBar(bool now) {
  const float target = curTime / Player().spawnTime;
  if (now) {
    barTw.Kill();
    newEquipmentBar->fillAmount = target;
    return;
  }
  Image* bar = newEquipmentBar;
  barTw = runtime().tweens().DoFloat(newEquipmentBar->gameObject(), newEquipmentBar->fillAmount, target,
                                     updateTimeInterval, [bar](float value) { bar->fillAmount = value; });
}

void RovMainUI::UpdateText() {
  Localization& texts = Localization::Instance();
  autoBtnText->text = texts.GetString("autoBtnText");
  guideBtnText->text = texts.GetString("guideTitle");
  addTimeTipText->text = texts.GetString("addTimeTip");
}

void RovMainUI::AddTimePress() {
  curTime += 1.0f;
  PlayAudio("Forging");
  UpdateProgressBar(true);
  Invoke([this] { CheckCreateNewItem(); }, kAddTimeCheckDelay);
  if (addTimeCount > kAddTimeHintPresses) {
    tipText->SetActive(false);
  } else {
    addTimeCount += 1;
  }
}

void RovMainUI::MergePress() {
  if (Player().clickMerge) {
    RovGamePlay::Instance().AutoMerge();
    return;
  }
  PlayAudio("UIClick");
  Localization& texts = Localization::Instance();
  UIManager::Instance().ShowTwoBtnBox(
      texts.GetString("autoMergeTip"), texts.GetString("watchAd"), texts.GetString("notWatchAD"),
      [this] {
        RovUIManager::Instance().rewardedAds().ShowRewardVideo([this] {
          PlayAudio("UIClick");
          if (const PurchaseResult opened = Player().OpenClickMerge(); !opened.ok()) {
            PanelSupport::Refuse(opened);
            return;
          }
          UpdateClickMergeImage();
        });
      },
      [] { PlayAudio("UIClick"); });
}

void RovMainUI::ShowFlyTip(const std::string& key) {
  UIManager::Instance().ShowFlyTip(Localization::Instance().GetString(key), kFlyTipSeconds);
}

void RovMainUI::OnBonusCDPress() {
  switch (Player().curBonusType) {
    case BonusType::Up2Level:
      ShowFlyTip("bonusSTip_up2");
      break;
    case BonusType::AutoMerge:
      ShowFlyTip("bonusSTip_autoMerge");
      break;
    case BonusType::DoubleItem:
      ShowFlyTip("bonusSTip_2Item");
      break;
    default:
      break;
  }
}

void RovMainUI::OnBonusOfferPress() { RovUIManager::Instance().bonusPanel().ShowBonusPanel(curShowBonusType); }

void RovMainUI::OnGoldX2Press() {
  if (Player().isBonusX2) {
    ShowFlyTip("bonusSTip_x2");
    return;
  }
  RovUIManager::Instance().bonusPanel().ShowBonusPanel(BonusType::BonusX2);
}

}  // namespace rovane
