#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "shell/privacy/PrivacyConsent.h"
#include "shell/support/AdScene.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

// The consent over an in-memory store, its panel recorded and answered by the test.
class PrivacyConsentTest : public ::testing::Test {
 protected:
  PrivacyConsent Consent(EChannelType channel) {
    // Each consent gets the fixture's own store, so a second one made in the same test sees the
    // answer saved by the first, as a later start of the game would.
    return PrivacyConsent(*store, channel,
                          [this](const std::string& ok, const std::string& cancel, PrivacyConsent::Answer agree,
                                 PrivacyConsent::Answer refuse) {
                            ++asked;
                            labels = ok + "/" + cancel;
                            this->agree = std::move(agree);
                            this->refuse = std::move(refuse);
                          });
  }
  // The consent is a temporary that is gone when this returns, so it suits starts that are
  // answered during the call or not at all. Tests that call agree or refuse afterwards keep a
  // named consent instead.
  void Start(EChannelType channel) {
    Consent(channel).Gate([this](AdConsent consent) { started.push_back(consent); });
  }

  std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
  int asked = 0;
  std::vector<AdConsent> started;
  std::string labels;
  // Both answers are set when the panel is asked, so a test has to go through Gate before calling
  // either.
  PrivacyConsent::Answer agree;
  PrivacyConsent::Answer refuse;
};

TEST_F(PrivacyConsentTest, TheFirstStartAsksAndAgreeingStartsTheSdksAndIsRemembered) {
  PrivacyConsent consent = Consent(EChannelType::TapTap);
  consent.Gate([this](AdConsent answer) { started.push_back(answer); });
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(labels, "privacyAgree/privacyRefuse") << "the labels' language keys";
  EXPECT_TRUE(started.empty()) << "no SDK before the answer";
  agree();
  EXPECT_EQ(started, std::vector<AdConsent>{AdConsent::Given});
  EXPECT_EQ(store->GetInt(PrivacyConsent::kShowPrivacyKey), PrivacyConsent::kAgreed);
  agree();
  refuse();
  EXPECT_EQ(started.size(), 1U) << "only the first answer counts";
  EXPECT_EQ(store->GetInt(PrivacyConsent::kShowPrivacyKey), PrivacyConsent::kAgreed);

  Start(EChannelType::TapTap);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(started, (std::vector<AdConsent>{AdConsent::Given, AdConsent::Given}));
}

TEST_F(PrivacyConsentTest, ARefusalStartsTheSdksWithConsentRefusedAndIsNotAskedAgain) {
  PrivacyConsent consent = Consent(EChannelType::HYKB);
  consent.Gate([this](AdConsent answer) { started.push_back(answer); });
  refuse();
  EXPECT_EQ(started, std::vector<AdConsent>{AdConsent::Refused});
  EXPECT_EQ(store->GetInt(PrivacyConsent::kShowPrivacyKey), PrivacyConsent::kRefused);

  // A stored refusal counts as an answer just as an agreement does, so the second start passes
  // Refused on without a panel.
  Start(EChannelType::HYKB);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(started, (std::vector<AdConsent>{AdConsent::Refused, AdConsent::Refused}));
}

TEST_F(PrivacyConsentTest, StoreChannelsThatAskThemselvesAreNeverAsked) {
  // Both channels go through with Unknown, and the key stays absent, so the store does not claim
  // an answer that the player never gave here.
  for (const EChannelType channel : {EChannelType::GooglePlay, EChannelType::TapIO}) {
    Start(channel);
  }
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(started, (std::vector<AdConsent>{AdConsent::Unknown, AdConsent::Unknown}));
  EXPECT_FALSE(store->HasKey(PrivacyConsent::kShowPrivacyKey));
}

TEST_F(PrivacyConsentTest, WithoutAPanelTheSdksStartAtOnce) {
  // With no panel function there is nobody to ask, so the callback runs inside Gate and gets
  // Unknown rather than an invented answer.
  PrivacyConsent(*store, EChannelType::TapTap, nullptr).Gate([this](AdConsent answer) { started.push_back(answer); });
  EXPECT_EQ(started, std::vector<AdConsent>{AdConsent::Unknown});
}

TEST_F(PrivacyConsentTest, AStoredValueThatIsNoAnswerIsAskedAgain) {
  // Matches neither kAgreed nor kRefused. The key exists but holds no answer, so checking for its
  // presence alone would not be enough.
  constexpr int kNoAnswer = -5;
  store->SetInt(PrivacyConsent::kShowPrivacyKey, kNoAnswer);
  Start(EChannelType::TapTap);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(started.empty());
}

// The ad service behind the gate: the answer reaches the network before its first request, and a
// player who refuses still watches ads and is paid for them.
struct NetworkCase {
  bool agree;
  // The value expected both on the network itself and on each request it receives.
  AdConsent sent;
};

class ConsentOnTheNetworkTest : public ::testing::TestWithParam<NetworkCase> {};

TEST_P(ConsentOnTheNetworkTest, AdRequestsCarryThePlayersAnswer) {
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
  PrivacyConsent::Answer agree;
  PrivacyConsent::Answer refuse;
  PrivacyConsent consent(
      *store, EChannelType::TapTap,
      [&](const std::string&, const std::string&, PrivacyConsent::Answer yes, PrivacyConsent::Answer no) {
        agree = std::move(yes);
        refuse = std::move(no);
      });
  AdScene scene;
  scene.consentGate = [&consent](const StartSdks& start) { consent.Gate(start); };
  const LogLines log;
  scene.Start();
  EXPECT_TRUE(scene.topOn->appId.empty()) << "TopOn waits for the answer";
  scene.manager->LoadRewardVideo();
  scene.manager->LoadInterAd();
  scene.Request();
  EXPECT_TRUE(scene.network->requests().empty()) << "no ad request before the answer";
  for (const std::string& line : log.infos) {
    EXPECT_FALSE(line.starts_with("TopOnRewardVideo") || line.starts_with("TopOnInter")) << line;
  }

  GetParam().agree ? agree() : refuse();
  EXPECT_EQ(scene.network->consent(), GetParam().sent);
  scene.manager->LoadRewardVideo();
  scene.RunFor(AdScene::kLoad + 0.1);
  scene.Request();
  scene.RunFor(AdScene::kAdLength + AdScene::kViewerClose + 0.1);
  scene.manager->LoadRewardVideo();
  const std::vector<SimulatedAdNetwork::AdRequest> requests = scene.network->requests();
  ASSERT_EQ(requests.size(), 2U);
  for (const SimulatedAdNetwork::AdRequest& request : requests) {
    EXPECT_EQ(request.placementId, "b_reward");
    EXPECT_EQ(request.consent, GetParam().sent);
  }
  EXPECT_EQ(scene.paid, 1) << "the player plays on either way";
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentOnTheNetworkTest,
                         ::testing::Values(NetworkCase{true, AdConsent::Given},
                                           NetworkCase{false, AdConsent::Refused}));

// A player who answered once can change the answer: the panel again, and the new answer is what
// the network sends from the next request on.
TEST(PrivacyChoicesTest, ADeclinedPlayerAgreesLaterAndTheNextRequestCarriesIt) {
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
  store->SetInt(PrivacyConsent::kShowPrivacyKey, PrivacyConsent::kRefused);
  int asked = 0;
  PrivacyConsent::Answer agree;
  auto consent = std::make_shared<PrivacyConsent>(
      *store, EChannelType::TapTap,
      [&](const std::string&, const std::string&, const PrivacyConsent::Answer& yes, const PrivacyConsent::Answer&) {
        ++asked;
        agree = yes;
      });
  AdScene scene;
  scene.consentGate = [consent](const StartSdks& start) { consent->Gate(start); };
  scene.Start();
  SDKManagerV2& manager = *scene.manager;
  manager.privacyChoices = [consent, &manager] {
    consent->Ask([&manager](AdConsent answer) { manager.ApplyConsent(answer); });
  };
  ASSERT_EQ(asked, 0);
  manager.LoadRewardVideo();
  manager.ShowPrivacyChoices();
  ASSERT_EQ(asked, 1);
  agree();
  EXPECT_EQ(store->GetInt(PrivacyConsent::kShowPrivacyKey), PrivacyConsent::kAgreed);
  scene.RunFor(AdScene::kLoad + 0.1);
  scene.Request();
  scene.RunFor(AdScene::kAdLength + AdScene::kViewerClose + 0.1);
  manager.LoadRewardVideo();
  const std::vector<SimulatedAdNetwork::AdRequest> requests = scene.network->requests();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[0].consent, AdConsent::Refused);
  EXPECT_EQ(requests[1].consent, AdConsent::Given);
}

// On the channels whose store asks, the game does not; a user in the EU the network then asks
// itself, and the answer is the one its requests carry and the game keeps.
struct NetworkQuestionCase {
  const char* region;
  bool viewerConsents;
  AdConsent sent;
  int stored;
};

class NetworkConsentQuestionTest : public ::testing::TestWithParam<NetworkQuestionCase> {};

TEST_P(NetworkConsentQuestionTest, AUserInTheEuIsAskedByTheNetwork) {
  const NetworkQuestionCase& c = GetParam();
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
  auto consent = std::make_shared<PrivacyConsent>(
      *store, EChannelType::GooglePlay,
      [](const std::string&, const std::string&, const PrivacyConsent::Answer&, const PrivacyConsent::Answer&) {
        ADD_FAILURE() << "the game asked on a store that asks";
      });
  AdScene scene;
  scene.config.region = c.region;
  scene.config.viewerConsents = c.viewerConsents;
  scene.consentGate = [consent](const StartSdks& start) { consent->Gate(start); };
  scene.Start();
  scene.manager->consentAnswered = [consent](AdConsent answer) { consent->Remember(answer); };
  scene.main->channelType = EChannelType::GooglePlay;
  scene.topOn->consentAnswered = scene.manager->consentAnswered;
  scene.RunFor(AdScene::kViewerClose + 0.1);
  scene.manager->LoadRewardVideo();
  const std::vector<SimulatedAdNetwork::AdRequest> requests = scene.network->requests();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].consent, c.sent) << c.region;
  EXPECT_EQ(store->GetInt(PrivacyConsent::kShowPrivacyKey), c.stored) << c.region;
}

INSTANTIATE_TEST_SUITE_P(Regions, NetworkConsentQuestionTest,
                         ::testing::Values(NetworkQuestionCase{"DE", true, AdConsent::Given, PrivacyConsent::kAgreed},
                                           NetworkQuestionCase{"ES", false, AdConsent::Refused,
                                                               PrivacyConsent::kRefused},
                                           NetworkQuestionCase{"CN", true, AdConsent::Unknown, 0}));

}  // namespace
}  // namespace rovane
