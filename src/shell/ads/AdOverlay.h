#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "framework/ui/Widget.h"
#include "shell/ads/AdPresenter.h"

namespace rovane {

class Button;
class GameObject;
class Image;
class SimulatedAdNetwork;
class Text;

// The simulated network's advert in a window: a full-screen generated ad with a countdown. A
// rewarded ad has a skip button that closes it early (no reward) and a close button that appears
// once the reward is granted; an interstitial shows another advert and can be closed at once, and
// pays nothing. A touch on the advert is a click (its app downloads). It reads the network's state
// each frame; the network's events still go to the adapter.
class AdOverlay : public Component, public BoundWidgets, public AdPresenter {
 public:
  Widget<GameObject> root{this, "AdOverlayRoot"};
  Widget<Text> headline{this, "adHeadline"};
  Widget<Text> tagline{this, "adTagline"};
  Widget<Text> countdown{this, "adCountdown"};
  Widget<Button> skipBtn{this, "adSkipBtn"};
  Widget<Text> skipText{this, "adSkipText"};
  Widget<Button> closeBtn{this, "adCloseBtn"};
  Widget<Text> closeText{this, "adCloseText"};
  Widget<Button> bannerBtn{this, "adBanner"};
  SimulatedAdNetwork* network = nullptr;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Present() override;
  void Dismiss() override;

 private:
  void SetAdvert(bool rewarded);

  bool rewarded_ = true;
  // The banner's colour as laid out is the rewarded advert's; the interstitial's is its own.
  Image* bannerImage_ = nullptr;
  Color rewardedBanner_;
};

}  // namespace rovane
