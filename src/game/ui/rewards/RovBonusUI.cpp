#include "game/ui/rewards/RovBonusUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/boardscreen/RovMainUI.h"

namespace rovane {

namespace {

const char* ContentKey(BonusType bt) {
  switch (bt) {
    case BonusType::BonusX2:
      return "bonusTip_x2";
    case BonusType::Up2Level:
      return "bonusTip_up2";
    case BonusType::DoubleItem:
      return "bonusTip_2Item";
    case BonusType::AutoMerge:
      return "bonusTip_autoMerge";
    case BonusType::None:
      break;
  }
  return nullptr;
}

void SetShown(GameObject* root, bool shown) {
  if (root != nullptr) root->SetActive(shown);
}

}  // namespace

void RovBonusUI::BtnEvent() {
  for (Button* close : {btnClose.get(), bgClose.get()}) {
    if (close != nullptr) close->onClick.Subscribe([this] { ClosePress(); });
  }
  adBtn->onClick.Subscribe([this] { AdPress(); });
}

void RovBonusUI::Show(BonusType bt, BtnEventCallBack cb) {
  bonusType = bt;
  if (const char* key = ContentKey(bt)) contentText->text = PanelSupport::Localized(key);
  bonusCB = std::move(cb);
  SetShown(goldX2Root, bt == BonusType::BonusX2);
  SetShown(Up2LevelRoot, bt == BonusType::Up2Level);
  SetShown(doubleItemRoot, bt == BonusType::DoubleItem);
  SetShown(autoMergeRoot, bt == BonusType::AutoMerge);
  RovUIManager::Instance().rewardedAds().LoadRewardVideo();
  UpdateText();
  Show();
}

void RovBonusUI::UpdateText() {
  titleText->text = PanelSupport::Localized("bonusTitle");
  adBtnText->text = PanelSupport::Localized("watchAd");
}

void RovBonusUI::AdPress() {
  PanelSupport::PlayAudio(kClickSound);
  // What was offered when the player chose to watch is what the advertisement pays.
  RovUIManager::Instance().rewardedAds().ShowRewardVideo([this, cb = bonusCB] {
    if (cb) cb();
    Hide();
  });
}

void RovBonusUI::ClosePress() {
  PanelSupport::PlayAudio(kClickSound);
  Hide();
  HideEvent();
}

void RovBonusUI::HideEvent() {
  if (bonusType == BonusType::BonusX2) return;
  if (RovMainUI* main = RovUIManager::Instance().mainUI) main->HideBonusBtn();
}

}  // namespace rovane
