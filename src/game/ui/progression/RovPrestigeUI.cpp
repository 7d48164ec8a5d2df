#include "game/ui/progression/RovPrestigeUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/ui/UIManager.h"
#include "game/core/PlayerData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovUIManager.h"

namespace rovane {

namespace {

std::string StonesTip() {
  return Localization::Instance().GetFormatString("preBtnTip", PlayerData::kPrestigeMinStones);
}

}  // namespace

void RovPrestigeUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
  prestigeBtn->onClick.Subscribe([this] { PrestigePress(); });
  prestigeADBtn->onClick.Subscribe([this] { PrestigeAdPress(); });
}

void RovPrestigeUI::Show() {
  BasePanelV2::Show();
  UpdateText();
  curCount->text = std::to_string(PanelSupport::Player().curPrestigeCount);
  canGetCount->text = std::to_string(PanelSupport::Player().canGetPrestigeCount);
  // For the rebirth paid by an ad.
  RovUIManager::Instance().rewardedAds().LoadRewardVideo();
}

void RovPrestigeUI::UpdateText() {
  titleText->text = PanelSupport::Localized("titlePrestige");
  tip1->text = PanelSupport::Localized("prestigeTip1");
  tip2->text = PanelSupport::Localized("prestigeTip2");
  curCountTip->text = PanelSupport::Localized("preCurTip");
  canGetCountTip->text = PanelSupport::Localized("preCanGetTip");
  prestigeBtnText->text = PanelSupport::Localized("titlePrestige");
  prestigeADBtnText->text = PanelSupport::Localized("prestigeAd");
  btnTip->text = StonesTip();
}

bool RovPrestigeUI::CheckStones() const {
  const PurchaseResult check = PanelSupport::Player().CheckPrestige();
  if (!check.ok()) PanelSupport::Refuse(check);
  return check.ok();
}

void RovPrestigeUI::Reborn(bool ad) {
  // The profile clears the board and counts the rebirth itself.
  if (const PurchaseResult reborn = PanelSupport::Player().Prestige(ad); !reborn.ok()) {
    PanelSupport::Refuse(reborn);
    return;
  }
  Hide();
}

void RovPrestigeUI::PrestigePress() {
  if (!CheckStones()) return;
  PanelSupport::PlayAudio(kClickSound);
  PanelSupport::FlyTip(PanelSupport::Localized("prestigeCan"));
  UIManager::Instance().ShowTwoBtnBox(
      PanelSupport::Localized("prestigeConfirm"), PanelSupport::Localized("confirmYes"),
      PanelSupport::Localized("confirmNo"),
      [this] {
        PanelSupport::PlayAudio(kClickSound);
        Reborn(false);
      },
      [] { PanelSupport::PlayAudio(kClickSound); });
}

void RovPrestigeUI::PrestigeAdPress() {
  if (!CheckStones()) return;
  PanelSupport::PlayAudio(kClickSound);
  UIManager::Instance().ShowTwoBtnBox(
      PanelSupport::Localized("prestigeConfirmAd"), PanelSupport::Localized("confirmYes"),
      PanelSupport::Localized("confirmNo"),
      [this] { RovUIManager::Instance().rewardedAds().ShowRewardVideo([this] { Reborn(true); }); },
      [] { PanelSupport::PlayAudio(kClickSound); });
}

}  // namespace rovane
