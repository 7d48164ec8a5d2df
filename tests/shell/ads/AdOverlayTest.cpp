#include "shell/ads/AdOverlay.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"

#include <algorithm>

#include "shell/support/AdScene.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

// The overlay as a window shows it, over the ad service on game time: rewarded ads and
// interstitials each in their own mode.
class AdOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.Start();
    Scene& s = scene.panels.runtime().activeScene();
    GameObject& host = s.CreateObject("AdOverlay");
    overlay = &host.AddComponent<AdOverlay>();
    overlay->root = &s.CreateObject("AdOverlayRoot", &host);
    overlay->headline = &Label(*overlay->root, "adHeadline");
    overlay->tagline = &Label(*overlay->root, "adTagline");
    overlay->countdown = &Label(*overlay->root, "adCountdown");
    overlay->skipBtn = &ButtonOf(*overlay->root, "adSkipBtn", overlay->skipText);
    overlay->closeBtn = &ButtonOf(*overlay->root, "adCloseBtn", overlay->closeText);
    Text* unused = nullptr;
    overlay->bannerBtn = &ButtonOf(*overlay->root, "adBanner", unused);
    banner = &overlay->bannerBtn->gameObject().AddComponent<Image>();
    banner->color = kGold;
    overlay->network = scene.network.get();
    overlay->root->SetActive(false);
    scene.Frame();
  }
  static Text& Label(GameObject& parent, const char* name) {
    return parent.scene().CreateObject(name, &parent).AddComponent<Text>();
  }
  // `label` is a Text* or a panel's Widget<Text>.
  template <typename Slot>
  static Button& ButtonOf(GameObject& parent, const char* name, Slot& label) {
    GameObject& object = parent.scene().CreateObject(name, &parent);
    label = &Label(object, "label");
    return object.AddComponent<Button>();
  }
  bool Shown() const { return overlay->root->activeSelf(); }

  LogLines log;
  AdScene scene;
  static constexpr Color kGold{0.95f, 0.76f, 0.31f, 1.0f};
  AdOverlay* overlay = nullptr;
  Image* banner = nullptr;
};

TEST_F(AdOverlayTest, AnInterstitialHasItsOwnAdvertClosesAtOnceAndPaysNothing) {
  scene.manager->LoadInterAd();
  scene.RunFor(AdScene::kLoad + 0.1);
  scene.manager->ShowInterAd();
  // No frame runs after the show call, so the overlay must already be up when it returns.
  ASSERT_TRUE(Shown());
  EXPECT_EQ(overlay->headline->text, "Moonlit Smithy");
  EXPECT_NE(banner->color, kGold) << "a banner of its own colour";
  EXPECT_TRUE(overlay->closeBtn->gameObject().activeSelf()) << "closable from the start";
  EXPECT_EQ(overlay->closeText->text, "Close");
  EXPECT_FALSE(overlay->skipBtn->gameObject().activeSelf());
  scene.RunFor(2.5);
  EXPECT_EQ(overlay->countdown->text, "Ad 13 s");
  overlay->closeBtn->Click();
  // The close is checked after one more frame, not straight after the click.
  scene.Frame();
  EXPECT_FALSE(Shown());
  EXPECT_NE(std::find(log.infos.begin(), log.infos.end(), "TopOnInter ad closed b_inter"), log.infos.end());
  // Runs on for a full ad length, so a reward still pending from the closed ad would show up.
  scene.RunFor(AdScene::kAdLength);
  EXPECT_EQ(scene.paid, 0);
  EXPECT_TRUE(scene.Tips().empty()) << "an interstitial closed early is no lost reward";
}

TEST_F(AdOverlayTest, ARewardedAdOffersOnlySkipUntilItsRewardThenClosePays) {
  scene.manager->LoadRewardVideo();
  scene.RunFor(AdScene::kLoad + 0.1);
  scene.Request();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(overlay->headline->text, "Starforge Workshop");
  // Unlike the interstitial, the rewarded ad leaves the banner in the colour it was given in
  // SetUp.
  EXPECT_EQ(banner->color, kGold);
  EXPECT_TRUE(overlay->skipBtn->gameObject().activeSelf());
  EXPECT_FALSE(overlay->closeBtn->gameObject().activeSelf());
  // Stops just after the reward and before the simulated viewer closes the ad, so the click below
  // is what closes it.
  scene.RunFor(AdScene::kAdLength + 0.1);
  EXPECT_FALSE(overlay->skipBtn->gameObject().activeSelf());
  EXPECT_TRUE(overlay->closeBtn->gameObject().activeSelf());
  EXPECT_EQ(overlay->countdown->text, "Reward granted");
  overlay->closeBtn->Click();
  scene.Frame();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(scene.paid, 1);
}

TEST_F(AdOverlayTest, ATouchOnTheAdvertIsAClick) {
  scene.manager->LoadInterAd();
  scene.RunFor(AdScene::kLoad + 0.1);
  scene.manager->ShowInterAd();
  overlay->bannerBtn->Click();
  scene.Frame();
  EXPECT_NE(std::find(log.infos.begin(), log.infos.end(), "TopOnInter clicked b_inter"), log.infos.end());
  // The click must also start the app's download; after a single frame it is still at 0%.
  EXPECT_NE(std::find(log.infos.begin(), log.infos.end(), "TopOn download started b_inter 0%"), log.infos.end());
}

}  // namespace
}  // namespace rovane
