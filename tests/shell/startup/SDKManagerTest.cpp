/*
 * Tests an SDK manager that only goes through the motions: its start creates a named child object
 * for each enabled network, and its ad calls return the network whose turn it is without showing
 * or paying anything. The consent gate holds the start back until the callback it was given is
 * run. Loading and showing a rewarded ad share one index into the list, so either call moves the
 * rotation on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/support/PanelScene.h"
#include "shell/startup/SDKManager.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

// Keeps the order of the children, so a test can check the order of the starts as well as their
// names.
std::vector<std::string> ChildNames(const GameObject& object) {
  std::vector<std::string> names;
  for (const GameObject* child : object.children()) names.push_back(child->name());
  return names;
}

TEST(SDKManagerTest, TheStartWaitsForConsentThenOnlyMarksTheEnabledNetworks) {
  PanelScene panels;
  GameObject& object = panels.runtime().activeScene().CreateObject("SDKManager");
  auto& manager = object.AddComponent<SDKManager>();
  manager.Admob = manager.TopOn = manager.Game4399 = true;
  // Filled by the gate during InitSDKManager, so it can be called only after that.
  StartSdks pending;
  manager.consentGate = [&pending](const StartSdks& start) { pending = start; };
  const LogLines log;
  manager.InitSDKManager();
  EXPECT_TRUE(object.children().empty()) << "nothing before the answer";
  EXPECT_EQ(std::count(log.infos.begin(), log.infos.end(), "sdk manager init finish"), 0);

  pending(AdConsent::Given);
  EXPECT_EQ(ChildNames(object), (std::vector<std::string>{"Admob", "TopOn", "Game4399"}));
  EXPECT_EQ(std::count(log.infos.begin(), log.infos.end(), "sdk manager init finish"), 1);
}

TEST(SDKManagerTest, AdsRotateThroughTheirListsShowNothingAndNeverPay) {
  PanelScene panels;
  auto& manager = panels.runtime().activeScene().CreateObject("SDKManager").AddComponent<SDKManager>();
  manager.rewardVideoList = {EADType::TopOn, EADType::Admob, EADType::Game4399};
  manager.interList = {EADType::Admob};
  int paid = 0;
  std::vector<std::optional<EADType>> rewarded;
  // Load, show, load, load over three entries take positions 0, 1, 2 and then 0 again, which
  // leaves the index at 1.
  rewarded.push_back(manager.LoadRewardVideo());
  rewarded.push_back(manager.ShowRewardVideo([&paid] { ++paid; }));
  rewarded.push_back(manager.LoadRewardVideo());
  rewarded.push_back(manager.LoadRewardVideo());
  EXPECT_EQ(rewarded,
            (std::vector<std::optional<EADType>>{EADType::TopOn, EADType::Admob, EADType::Game4399, EADType::TopOn}));
  EXPECT_EQ(manager.rewardVideoIndex, 1);
  EXPECT_TRUE(manager.rewardVideoCallBack) << "the callback is kept";
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(manager.RewardVideoIsReady());

  // The list has one entry, so both calls return Admob. The true passed here stays in
  // interFullScreen, and the load after it does not clear it.
  EXPECT_EQ(manager.ShowInterAd(true), EADType::Admob);
  EXPECT_EQ(manager.LoadInterAd(), EADType::Admob);
  EXPECT_TRUE(manager.interFullScreen);

  // Beyond the three entries, as a kept index could be after the list got shorter.
  manager.rewardVideoIndex = 7;
  EXPECT_EQ(manager.LoadRewardVideo(), EADType::TopOn) << "an index past the end starts over";
  manager.interList.clear();
  // An empty list has no network to offer, so the result has no value and callers must check it.
  EXPECT_EQ(manager.LoadInterAd(), std::nullopt);
}

}  // namespace
}  // namespace rovane
