#include "shell/ads/AdOverlay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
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
  SetAdvert(rewarded_);
  if (closeBtn != nullptr) closeBtn->gameObject().SetActive(!rewarded_);
  if (skipBtn != nullptr) skipBtn->gameObject().SetActive(rewarded_);
  if (root != nullptr) root->SetActive(true);
  Update();
}

void AdOverlay::SetAdvert(bool rewarded) {
  const Localization& texts = Localization::Instance();
  if (bannerImage_ != nullptr) bannerImage_->color = rewarded ? rewardedBanner_ : InterstitialBanner();
  if (!rewarded) {
    SetText(headline, texts.GetString("adInterHeadline"));
    SetText(tagline, texts.GetString("adInterTagline"));
    SetText(closeText, texts.GetString("adClose"));
    return;
  }
  SetText(headline, texts.GetString("adRewardHeadline"));
  SetText(tagline, texts.GetString("adRewardTagline"));
  SetText(skipText, texts.GetString("adSkip"));
  SetText(closeText, texts.GetString("adCloseCollect"));
}

void AdOverlay::Dismiss() {
  if (root != nullptr) root->SetActive(false);
}

void AdOverlay::Update() {
  if (network == nullptr || root == nullptr || !root->activeSelf()) return;
  const SimulatedAdNetwork::Showing showing = network->showing();
  const Localization& texts = Localization::Instance();
  if (showing.granted && rewarded_) {
    SetText(countdown, texts.GetString("adGranted"));
  } else {
    SetText(countdown, texts.GetFormatString("adCountdown", static_cast<int>(std::ceil(showing.secondsLeft))));
  }
  if (!rewarded_ || !showing.granted) return;
  if (closeBtn != nullptr) closeBtn->gameObject().SetActive(true);
  if (skipBtn != nullptr) skipBtn->gameObject().SetActive(false);
}

}  // namespace rovane
