#include <gtest/gtest.h>

#include <algorithm>

#include "app/support/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/ui/MessageBoxUI.h"
#include "framework/ui/UIManager.h"
#include "game/core/PlayerData.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/settings/RovSettingUI.h"
#include "shell/ads/AdNetworkHost.h"
#include "shell/ads/SimulatedAdNetwork.h"
#include "shell/privacy/PrivacyUI.h"
#include "shell/startup/Main.h"
#include "shell/startup/SDKManagerV2.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

// The consent in the real scene of a first start (the shipped TapTap build), headless.
class PrivacyConsentSceneTest : public ::testing::Test {
 protected:
  // Looked up again on each call, so no reference is carried across a restart.
  PrivacyUI& Panel() { return *game.runtime().FindObjectOfType<PrivacyUI>(); }
  SimulatedAdNetwork& Network() { return *game.runtime().FindObjectOfType<AdNetworkHost>()->network(); }
  // Matches the whole log line and counts since the fixture was built, so a restart adds to the
  // number: 1 after the answer, 2 after the next start.
  long SdkStarts() const { return std::count(log.infos.begin(), log.infos.end(), "初始化 sdk manager v2"); }
  // Asks the network for an ad and returns the consent the request carried.
  AdConsent RequestConsent() {
    SDKManagerV2::Instance().LoadRewardVideo();
    game.RunFor(2.0);
    const std::vector<SimulatedAdNetwork::AdRequest> requests = Network().requests();
    // EXPECT does not leave the function, so the return below still handles an empty list, where
    // back() would be undefined.
    EXPECT_FALSE(requests.empty());
    return requests.empty() ? AdConsent::Unknown : requests.back().consent;
  }

  // Declared before the game, so it is built first and outlives it.
  const LogLines log;
  HeadlessGame game{HeadlessGame::kSeed, HeadlessGame::Consent::NotAsked};
};

TEST_F(PrivacyConsentSceneTest, NoSdkStartsBeforeTheAnswerAndAnAgreementIsRememberedAcrossStarts) {
  game.Start();
  game.RunFor(2.0);
  ASSERT_TRUE(Panel().IsShow());
  const DuloGameData* named = game.runtime().FindObjectOfType<Main>()->duloGames.GetCurDuloGameData();
  ASSERT_NE(named, nullptr);
  EXPECT_NE(Panel().privacyText->text.find(named->GameName(Localization::Instance().curLanguage)), std::string::npos)
      << "the consent names the game";
  EXPECT_EQ(SdkStarts(), 0);
  EXPECT_TRUE(Network().requests().empty()) << "the scene's first ad request found no SDK started";

  game.Tap(Panel().okButton);
  EXPECT_FALSE(Panel().IsShow());
  EXPECT_EQ(game.store().GetInt(PrivacyConsent::kShowPrivacyKey), PrivacyConsent::kAgreed);
  EXPECT_EQ(SdkStarts(), 1);
  EXPECT_EQ(RequestConsent(), AdConsent::Given);

  game.Restart();
  EXPECT_FALSE(Panel().IsShow());
  EXPECT_EQ(SdkStarts(), 2) << "the next start does not wait";
  EXPECT_EQ(RequestConsent(), AdConsent::Given);
}

TEST_F(PrivacyConsentSceneTest, APlayerWhoDeclinesPlaysOnAndWatchesAdsRequestedWithConsentRefused) {
  game.Start();
  game.RunFor(2.0);
  game.Tap(Panel().cancelButton);
  EXPECT_FALSE(Panel().IsShow());
  EXPECT_EQ(game.store().GetInt(PrivacyConsent::kShowPrivacyKey), PrivacyConsent::kRefused);
  EXPECT_EQ(SdkStarts(), 1);
  EXPECT_EQ(RequestConsent(), AdConsent::Refused);

  game.Tap(game.mainUI().autoMergeBtn);
  game.Tap(UIManager::Instance().messageBoxUI->okButton);
  game.RunFor(20.0);
  EXPECT_TRUE(game.player().clickMerge) << "the ad played and paid";

  game.Restart();
  EXPECT_FALSE(Panel().IsShow()) << "a refusal is not asked again";
  EXPECT_EQ(RequestConsent(), AdConsent::Refused);
}

TEST_F(PrivacyConsentSceneTest, ADeclinedPlayerChangesTheAnswerInTheSettings) {
  game.Start();
  game.RunFor(2.0);
  Panel().cancelButton->Click();
  ASSERT_EQ(RequestConsent(), AdConsent::Refused);

  game.Press(game.mainUI().settingBtn);
  auto* settings = dynamic_cast<RovSettingUI*>(RovUIManager::Instance().settingUI);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->privacyChoicesText->text, "Privacy choices");
  game.Press(settings->privacyChoicesBtn);
  ASSERT_TRUE(Panel().IsShow()) << "the consent panel again";
  Panel().okButton->Click();
  EXPECT_FALSE(Panel().IsShow());
  EXPECT_EQ(game.store().GetInt(PrivacyConsent::kShowPrivacyKey), PrivacyConsent::kAgreed);
  EXPECT_EQ(SdkStarts(), 1) << "the SDKs are not started again";
  // The ad already loaded was asked for with the refusal; the next request carries the consent.
  EXPECT_EQ(Network().consent(), AdConsent::Given);

  game.Restart();
  EXPECT_EQ(RequestConsent(), AdConsent::Given);
}

}  // namespace
}  // namespace rovane
