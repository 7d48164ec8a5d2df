/*
 * Exercises the manager behind the rewarded ads: which network serves a request, when the letter
 * takes the place of an ad, and in what order the SDKs start. AdScene supplies the manager, the
 * simulated network, the letter and the time that the tests move on. WatchOne plays a whole ad
 * from loading to closing; each paid video raises curShowAdCount, and with thanks enabled that
 * counter decides when a request brings the letter.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/ads/AdmobSDK.h"
#include "shell/ads/Game4399SDK.h"
#include "shell/ads/TapAdn.h"
#include "shell/support/AdScene.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

class SDKManagerV2Test : public ::testing::Test {
 protected:
  // The order matters: the first wait lets the load finish, so the request finds an ad, and the
  // second lets the ad play and its viewer close before a test reads the payment. Passing true
  // exempts the request from the letter.
  void WatchOne(bool notUseThanks = false) {
    scene.manager->LoadRewardVideo();
    scene.RunFor(AdScene::kLoad + 0.1);
    scene.Request(notUseThanks);
    scene.RunFor(AdScene::kAdLength + AdScene::kViewerClose + 0.1);
  }
  bool LetterShown() const { return scene.letter->IsShow(); }

  AdScene scene;
};

TEST_F(SDKManagerV2Test, WithThanksEveryThirdPaidRequestIsTheLetterWhichPaysWithoutAnAd) {
  scene.useThanks = true;
  scene.Start();
  WatchOne();
  WatchOne();
  EXPECT_EQ(scene.paid, 2);
  EXPECT_EQ(scene.manager->curShowAdCount, 2);
  // The third request finds the count at 2 and gets the letter. The count returns to 0 as the
  // letter opens, before its reward is collected.
  scene.Request();
  EXPECT_TRUE(LetterShown());
  EXPECT_FALSE(scene.network->showing().active) << "no ad is requested";
  EXPECT_EQ(scene.manager->curShowAdCount, 0);
  scene.letter->getRewardBtn->Click();
  EXPECT_EQ(scene.paid, 3);
  EXPECT_FALSE(LetterShown());
  // The letter is already hidden, but its button can still be clicked from code, so the first
  // payment has to use up the reward.
  scene.letter->getRewardBtn->Click();
  EXPECT_EQ(scene.paid, 3) << "the letter pays its reward once";
  WatchOne();
  EXPECT_EQ(scene.paid, 4);
  EXPECT_EQ(scene.manager->curShowAdCount, 1) << "the letter's payment is not a paid video";
}

TEST_F(SDKManagerV2Test, ARequestExemptFromTheLetterShowsAnAdAndTheNextOrdinaryOneTheLetter) {
  scene.useThanks = true;
  scene.Start();
  WatchOne();
  WatchOne();
  // The count of 2 would bring the letter, but the exemption gives an ad and the count rises to 3.
  // The next ordinary request still gets the letter, so the condition has to be two or more, not
  // exactly two.
  WatchOne(true);
  EXPECT_EQ(scene.manager->curShowAdCount, 3);
  EXPECT_FALSE(LetterShown());
  scene.Request();
  EXPECT_TRUE(LetterShown());
  EXPECT_EQ(scene.manager->curShowAdCount, 0);
}

TEST_F(SDKManagerV2Test, WithoutThanksTheCounterGrowsAndNoLetterComes) {
  scene.Start();
  // Four views go beyond the third request, where the letter would appear if thanks were enabled.
  for (int i = 0; i < 4; ++i) WatchOne();
  EXPECT_EQ(scene.paid, 4);
  EXPECT_EQ(scene.manager->curShowAdCount, 4);
  EXPECT_FALSE(LetterShown());
}

TEST_F(SDKManagerV2Test, ANotReadyRequestLeavesTheCounterAlone) {
  scene.useThanks = true;
  scene.Start();
  // Requested without a load before it. The long run that follows gives a late ad or payment the
  // time to show up, and neither may.
  scene.Request();
  scene.RunFor(30.0);
  EXPECT_EQ(scene.manager->curShowAdCount, 0);
  EXPECT_EQ(scene.paid, 0);
}

TEST_F(SDKManagerV2Test, ClosingTheLetterWithItsCloseButtonPaysNothing) {
  scene.useThanks = true;
  scene.Start();
  WatchOne();
  WatchOne();
  // Brings the letter as the third request. Closing it leaves paid at 2, the two videos watched
  // before.
  scene.Request();
  scene.letter->closeBtn->Click();
  EXPECT_FALSE(LetterShown());
  EXPECT_EQ(scene.paid, 2);
}

TEST_F(SDKManagerV2Test, WithAdmobAndTopOnSetEveryRequestGoesToAdmobWhichPaysNothing) {
  scene.Start();
  Scene& s = scene.panels.runtime().activeScene();
  scene.manager->admobSDK = &s.CreateObject("AdmobSDK").AddComponent<AdmobSDK>();
  // Switched on after the start while TopOn stays enabled, so the network must be chosen at the
  // time of the request, with Admob taking precedence.
  scene.manager->Admob = true;
  WatchOne();
  EXPECT_EQ(scene.paid, 0);
  EXPECT_FALSE(scene.network->showing().active);
  EXPECT_FALSE(scene.manager->RewardVideoIsReady());
}

TEST_F(SDKManagerV2Test, StartsTheEnabledSdksInTheFixedOrderWithTheKeysRedacted) {
  scene.Start();
  // Recording begins after the scene's own start, so the lines come from the second InitSDKManager
  // below.
  const LogLines log;
  Scene& s = scene.panels.runtime().activeScene();
  SDKManagerV2& manager = *scene.manager;
  manager.admobSDK = &s.CreateObject("AdmobSDK").AddComponent<AdmobSDK>();
  manager.tapAdnSDK = &s.CreateObject("TapAdn").AddComponent<TapAdn>();
  manager.game4399SDK = &s.CreateObject("Game4399SDK").AddComponent<Game4399SDK>();
  std::vector<std::string> started;
  // These two SDKs are started through functions, which the test replaces to record that each was
  // called once and in which order.
  manager.hykbStart = [&started] { started.emplace_back("HYKB adapter"); };
  manager.tapStart = [&started] { started.emplace_back("TapTap adapter"); };
  // TopOn is not in this chain because the scene has already enabled it, and it still comes first
  // in the expected order.
  manager.Admob = manager.Umeng = manager.HYKB = manager.TapTap = manager.tapAdn = manager.Game4399 = true;
  manager.InitSDKManager();
  std::vector<std::string> order;
  for (const std::string& line : log.infos) {
    // The prefix has six characters, so "start TopOn" gives "TopOn".
    if (line.starts_with("start ")) order.push_back(line.substr(6));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"TopOn", "Umeng", "HYKB", "Game4399", "TapTap", "Admob", "tapAdn"}));
  EXPECT_EQ(started, (std::vector<std::string>{"HYKB adapter", "TapTap adapter"}));
  EXPECT_TRUE(scene.topOn->gameObject().activeSelf());
  EXPECT_EQ(scene.network->channel(), "TapTap");
  // No line may contain the key itself. The line looked for next gives its length, 13 for the test
  // key, which still shows that a key is set.
  for (const std::string& line : log.infos) EXPECT_EQ(line.find("k_test_secret"), std::string::npos) << line;
  EXPECT_NE(std::find(log.infos.begin(), log.infos.end(),
                      "TopOn appId a_test appKey (redacted, 13 characters) interId b_inter rewardVideoId b_reward"),
            log.infos.end());
}

TEST_F(SDKManagerV2Test, TheSdksWaitForTheConsentGate) {
  StartSdks pending;
  scene.Start();
  // The gate is consulted at each InitSDKManager, so it can be replaced after the scene has
  // started. This one keeps the callback, and TopOn may start only when the test runs it.
  scene.manager->consentGate = [&pending](StartSdks start) { pending = std::move(start); };
  const LogLines log;
  scene.manager->InitSDKManager();
  EXPECT_EQ(std::count(log.infos.begin(), log.infos.end(), "start TopOn"), 0);
  pending(AdConsent::Given);
  EXPECT_EQ(std::count(log.infos.begin(), log.infos.end(), "start TopOn"), 1);
}

}  // namespace
}  // namespace rovane
