#include "shell/compliance/HykbSDK.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/config/Settings.h"
#include "framework/support/PanelScene.h"
#include "shell/compliance/ComplianceStartup.h"
#include "shell/compliance/SimulatedComplianceService.h"
#include "shell/config/SDKDataV2.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

using Result = SimulatedComplianceService::Result;
constexpr double kDelay = 1.5;
constexpr const char* kGameId = "27001";

// One scripted answer with what must follow. userId is the id expected on the SDK, not the one
// sent: Start sends "kb-42" by default, so the rows that expect an empty id show that a failure or
// a silent service leaves it unset.
struct ComplianceCase {
  const char* name;
  Result result;
  int code;
  HykbSDK::State state;
  const char* userId;
  int versionChecks;
  bool exitBox;
};

class HykbSDKTest : public ::testing::TestWithParam<ComplianceCase> {
 protected:
  // Both components belong to the scene's object; sdk and service are borrowed pointers that last
  // as long as that object does.
  HykbSDKTest() {
    GameObject& object = scene.runtime().activeScene().CreateObject("HykbSDK");
    sdk = &object.AddComponent<HykbSDK>();
    service = &object.AddComponent<SimulatedComplianceService>();
  }
  // Configures the service before InitSDK is handed it, so the request meets an answer that is
  // already in place.
  void Start(Result result, int code, std::string userId = "kb-42") {
    SimulatedComplianceService::Config config;
    config.fcm = {result, std::move(userId), code, "refused"};
    config.delaySeconds = kDelay;
    service->Configure(config, SimulatedComplianceService::Clock::GameTime);
    sdk->InitSDK(*service, kGameId, 1);
  }

  PanelScene scene;
  HykbSDK* sdk = nullptr;
  SimulatedComplianceService* service = nullptr;
};

TEST_P(HykbSDKTest, AnswersOnGameTimeAfterTheDelay) {
  const ComplianceCase& c = GetParam();
  LogLines log;
  Start(c.result, c.code);
  scene.RunFor(kDelay - 0.1);
  EXPECT_EQ(sdk->state(), HykbSDK::State::Checking) << "nothing before the delay";
  scene.RunFor(0.2);
  EXPECT_EQ(sdk->state(), c.state);
  EXPECT_EQ(sdk->kbUserId, c.userId);
  scene.RunFor(kDelay * 2);
  EXPECT_EQ(sdk->versionChecks(), c.versionChecks) << "the update prompt starts once, after an admission";
  EXPECT_EQ(scene.box->IsShow(), c.exitBox);
  if (!c.exitBox) {
    EXPECT_FALSE(scene.runtime().quitRequested());
    return;
  }
  EXPECT_EQ(scene.box->contentText->text, "\n\nAge verification failed\nThe game cannot start\n\n");
  EXPECT_EQ(scene.box->okText->text, "OK");
  scene.box->okButton->Click();
  EXPECT_TRUE(scene.runtime().quitRequested());
  EXPECT_EQ(log.infos.back(), "do exit game do application quit ----------");
}

// Codes 2003 and 2005 end in Failed with the exit box, while 1001 ends in FailedContinuing without
// it. The silent service is still at Checking after 1.4 + 0.2 + 3.0 = 4.6 s.
INSTANTIATE_TEST_SUITE_P(
    Answers, HykbSDKTest,
    ::testing::Values(ComplianceCase{"Success", Result::Success, 0, HykbSDK::State::Admitted, "kb-42", 1, false},
                      ComplianceCase{"Refused2003", Result::Failure, 2003, HykbSDK::State::Failed, "", 0, true},
                      ComplianceCase{"Unverified2005", Result::Failure, 2005, HykbSDK::State::Failed, "", 0, true},
                      ComplianceCase{"OtherCode", Result::Failure, 1001, HykbSDK::State::FailedContinuing, "", 0,
                                     false},
                      ComplianceCase{"NoAnswer", Result::NoAnswer, 0, HykbSDK::State::Checking, "", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty user id keeps even a success from admitting the player: the state stays at Checking and
// no version check starts.
TEST_F(HykbSDKTest, ASuccessWithoutAUserRecordDoesNothing) {
  Start(Result::Success, 0, "");
  scene.RunFor(kDelay * 2);
  EXPECT_EQ(sdk->state(), HykbSDK::State::Checking);
  EXPECT_EQ(sdk->versionChecks(), 0);
}

TEST_F(HykbSDKTest, AnAnswerFromTheServicesOwnThreadReachesTheSdkOnTheMainThread) {
  SimulatedComplianceService::Config config;
  config.fcm = {Result::Success, "kb-7", 0, ""};
  config.delaySeconds = 0.01;
  service->Configure(config, SimulatedComplianceService::Clock::OwnThread);
  sdk->InitSDK(*service, kGameId, 1);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The deadline ends the loop if no answer comes. The id is read after the sleep and before
  // Frame, so a value written by the service's thread during the sleep would be noticed; Frame is
  // where the answer may arrive.
  while (sdk->state() == HykbSDK::State::Checking && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(sdk->kbUserId.empty()) << "not written from the service's thread";
    scene.runtime().Frame(1.0f / 30.0f);
  }
  EXPECT_EQ(sdk->kbUserId, "kb-7");
}

TEST_F(HykbSDKTest, AnAnswerAfterTheSdkIsGoneReachesNobody) {
  // The service sits on its own object because destroying the SDK's object would take a service on
  // the same object with it.
  GameObject& other = scene.runtime().activeScene().CreateObject("Service");
  auto& lasting = other.AddComponent<SimulatedComplianceService>();
  SimulatedComplianceService::Config config;
  // Code 2003 brings up the exit box in the table above, so a box that stays hidden means the
  // answer was not acted on.
  config.fcm = {Result::Failure, "", 2003, ""};
  config.delaySeconds = kDelay;
  lasting.Configure(config, SimulatedComplianceService::Clock::GameTime);
  sdk->InitSDK(lasting, kGameId, 1);
  scene.runtime().Destroy(sdk->gameObject());
  scene.RunFor(kDelay * 2);
  EXPECT_FALSE(scene.box->IsShow());
}

// valid speaks of ReadConfig: the text must parse as settings in each case, and an empty one is
// accepted.
struct SettingsCase {
  const char* toml;
  bool valid;
};

TEST(SimulatedComplianceConfigTest, ReadsTheAnswerFromTheSettingsAndRefusesBadValues) {
  const std::vector<SettingsCase> cases = {
      {"[compliance]\nresult = \"failure\"\ncode = 2005\ndelayMilliseconds = 250\n", true},
      {"[compliance]\nresult = \"maybe\"\n", false},
      {"[compliance]\ndelayMilliseconds = -5\n", false},
      {"", true},
  };
  for (const SettingsCase& c : cases) {
    std::string error;
    std::optional<Settings> settings = Settings::Parse(c.toml, "settings.toml", error);
    ASSERT_TRUE(settings) << error;
    const auto config = SimulatedComplianceService::ReadConfig(*settings, error);
    EXPECT_EQ(config.has_value(), c.valid) << c.toml;
    if (!c.valid) {
      EXPECT_FALSE(error.empty());
    }
  }
  std::string error;
  const auto settings = Settings::Parse("[compliance]\nresult = \"failure\"\ncode = 2005\ndelayMilliseconds = 250\n",
                                        "settings.toml", error);
  const auto config = SimulatedComplianceService::ReadConfig(*settings, error);
  EXPECT_EQ(config->fcm.code, 2005);
  // 250 milliseconds in the settings become 0.25 seconds in the config.
  EXPECT_DOUBLE_EQ(config->delaySeconds, 0.25);
}

TEST(ComplianceStartupTest, StartsTheCheckFromTheSettingsAndRefusesBadOnes) {
  PanelScene scene;
  std::string error;
  const auto settings =
      Settings::Parse("[compliance]\nresult = \"failure\"\ncode = 2003\ndelayMilliseconds = 500\n", "s.toml", error);
  HykbSDK* sdk = ComplianceStartup::StartHykb(scene.runtime().activeScene(), *settings, SDKDataV2{},
                                              SimulatedComplianceService::Clock::GameTime, error);
  ASSERT_NE(sdk, nullptr) << error;
  scene.RunFor(0.6);
  EXPECT_EQ(sdk->state(), HykbSDK::State::Failed);
  EXPECT_TRUE(scene.box->IsShow());
  const auto bad = Settings::Parse("[compliance]\nresult = \"later\"\n", "s.toml", error);
  EXPECT_EQ(ComplianceStartup::StartHykb(scene.runtime().activeScene(), *bad, SDKDataV2{},
                                         SimulatedComplianceService::Clock::GameTime, error),
            nullptr);
  EXPECT_NE(error.find("later"), std::string::npos) << error;
}

// The game's HYKB id and orientation are the SDK settings' own.
TEST(ComplianceStartupTest, TheCheckIsStartedWithTheIdsOfTheSdkSettings) {
  PanelScene scene;
  const LogLines log;
  std::string error;
  const auto settings = Settings::Parse("[compliance]\nresult = \"success\"\n", "s.toml", error);
  SDKDataV2 data;
  data.hykbGameId = "kb-2718";
  data.appOri = 3;
  ASSERT_NE(ComplianceStartup::StartHykb(scene.runtime().activeScene(), *settings, data,
                                         SimulatedComplianceService::Clock::GameTime, error),
            nullptr)
      << error;
  EXPECT_NE(std::find(log.infos.begin(), log.infos.end(), "compliance service: check for game kb-2718 (orientation 3)"),
            log.infos.end());
}

}  // namespace
}  // namespace rovane
