/*
 * Draws the simulated network's current ad and turns button presses into calls back to it. Start
 * registers the overlay as presenter; after that the network calls Present and Dismiss, and Update
 * polls showing() in between. The overlay keeps no timer of its own, just whether the ad is a
 * rewarded one. The network pointer has to be set before Start for the registration to happen.
 */
#include "shell/ads/AdOverlay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "shell/ads/AdTips.h"
#include "shell/ads/SimulatedAdNetwork.h"

namespace rovane {

namespace {

constexpr const char* kInterstitialBanner = "#7FD1C7";

Color InterstitialBanner() {
  Color color;
  Color::TryParseHtmlString(kInterstitialBanner, color);
  return color;
}

void SetText(Text* label, const std::string& text) {
  if (label != nullptr) label->text = text;
}

}  // namespace

void AdOverlay::Start() {
  if (network != nullptr) network->SetPresenter(this);
  const auto close = [this] {
    if (network != nullptr) network->CloseAd();
  };
  if (skipBtn != nullptr) skipBtn->onClick.Subscribe(close);
  if (closeBtn != nullptr) closeBtn->onClick.Subscribe(close);
  if (bannerBtn != nullptr) {
    bannerImage_ = bannerBtn->gameObject().GetComponent<Image>();
    // Must be read before SetAdvert first recolours the banner, or the rewarded colour would be
    // lost.
    if (bannerImage_ != nullptr) rewardedBanner_ = bannerImage_->color;
    bannerBtn->onClick.Subscribe([this] {
      if (network != nullptr) network->ClickAd();
    });
  }
}

void AdOverlay::OnDestroy() {
  // The network holds a plain pointer to this overlay, which would dangle if it stayed registered.
  if (network != nullptr) network->SetPresenter(nullptr);
}

void AdOverlay::Present() {
  rewarded_ = network == nullptr || network->showing().rewarded;
  SetAdvert(rewarded_, AdTips::IsChinese(Localization::Instance().curLanguage));
  if (closeBtn != nullptr) closeBtn->gameObject().SetActive(!rewarded_);
  if (skipBtn != nullptr) skipBtn->gameObject().SetActive(rewarded_);
  if (root != nullptr) root->SetActive(true);
  // Fills in the countdown at once; it has to follow activating root, since Update returns while
  // root is inactive.
  Update();
}

void AdOverlay::SetAdvert(bool rewarded, bool zh) {
  if (bannerImage_ != nullptr) bannerImage_->color = rewarded ? rewardedBanner_ : InterstitialBanner();
  if (!rewarded) {
    SetText(headline, zh ? "月影铁匠铺" : "Moonlit Smithy");
    SetText(tagline, zh ? "夜色中的炉火，等你来点燃。\n（Rovane 模拟广告网络 · 插屏）"
                        : "A forge by moonlight, waiting for you.\n(Rovane simulated ad network, interstitial)");
    SetText(closeText, zh ? "关闭" : "Close");
    return;
  }
  SetText(headline, zh ? "星辉锻造坊" : "Starforge Workshop");
  SetText(tagline, zh ? "一锤一火，锻出传说装备！\n（Rovane 模拟广告网络）"
                      : "Hammer, fire and legends forged!\n(Rovane simulated ad network)");
  SetText(skipText, zh ? "跳过（无奖励）" : "Skip (no reward)");
  SetText(closeText, zh ? "关闭并领取" : "Close and collect");
}

void AdOverlay::Dismiss() {
  if (root != nullptr) root->SetActive(false);
}

void AdOverlay::Update() {
  if (network == nullptr || root == nullptr || !root->activeSelf()) return;
  const SimulatedAdNetwork::Showing showing = network->showing();
  const bool zh = AdTips::IsChinese(Localization::Instance().curLanguage);
  if (showing.granted && rewarded_) {
    SetText(countdown, zh ? "奖励已获得" : "Reward granted");
  } else {
    // Rounds up, so 14.2 s left reads 15, and 0 appears only when the time has run out.
    const int seconds = static_cast<int>(std::ceil(showing.secondsLeft));
    SetText(countdown, (zh ? "广告 " : "Ad ") + std::to_string(seconds) + (zh ? " 秒" : " s"));
  }
  // Swapping the buttons is for a granted rewarded ad; an interstitial has its close button from
  // the start.
  if (!rewarded_ || !showing.granted) return;
  if (closeBtn != nullptr) closeBtn->gameObject().SetActive(true);
  if (skipBtn != nullptr) skipBtn->gameObject().SetActive(false);
}

}  // namespace rovane
