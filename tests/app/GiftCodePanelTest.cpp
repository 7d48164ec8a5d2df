#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/support/HeadlessGame.h"
#include "engine/net/Http.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/ui/LoadingPanel.h"
#include "framework/ui/UIManager.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/PlayerRunesData.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/settings/RovSettingUI.h"
#include "shell/giftcode/GiftCodeManager.h"
#include "shell/giftcode/GiftCodeUI.h"
#include "support/GiftCodeServer.h"
#include "support/TestCertificates.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

constexpr const char* kCode = "ROVANE2026";
constexpr auto kPatience = std::chrono::seconds(10);
constexpr int kRunesPerBox = 6;
constexpr float kNoForgeSeconds = 1000.0f;

// The settings panel's gift-code entry in the real game scene, against a local HTTPS service.
class GiftCodePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(certificates.made) << "openssl could not make the test certificates";
    // Stored before the game starts, because the first test compares the panel's texts with their
    // English wording.
    game.store().SetString(Localization::kSystemLanguageKey, "English");
    game.Start();
    http = std::make_unique<Http>(game.runtime().mainThread());
    // The singleton gets a plain pointer while the fixture keeps ownership, so the pointer is good
    // only as long as this fixture lives.
    GiftCodeManager& codes = GiftCodeManager::Instance();
    codes.http = http.get();
    codes.caFile = certificates.ca.string();
  }
  // The handler captures `this` and writes `requests` and `received`, which are declared after
  // `server` and would be destroyed before it. Resetting here destroys the server while both still
  // exist.
  void TearDown() override { server.reset(); }

  void ServeAnswer(std::string body) {
    server = std::make_unique<GiftCodeServer>(
        certificates, [this, body = std::move(body)](const httplib::Request& request, httplib::Response& response) {
          ++requests;
          received = request.body;
          response.set_content(body, "application/json");
        });
    ASSERT_TRUE(server->valid());
    GiftCodeManager::Instance().SetHost(server->host());
  }
  RovSettingUI& settings() { return *dynamic_cast<RovSettingUI*>(RovUIManager::Instance().settingUI); }
  GiftCodeUI& panel() { return *UIManager::Instance().giftCodeUI; }
  void OpenGiftCodes() {
    game.Press(game.mainUI().settingBtn);
    game.Press(settings().giftCodeBtn);
    ASSERT_TRUE(panel().IsShow());
  }
  // Types the code as a player would: a press on the field, then the keys.
  void Type(const std::string& code) {
    const Rect2D field = panel().inputField->gameObject().GetComponent<RectTransform>()->ScreenRect();
    const float x = (field.xMin + field.xMax) / 2.0f;
    const float y = (field.yMin + field.yMax) / 2.0f;
    game.TapAt({x, y, 0.0f});
    ASSERT_TRUE(panel().inputField->isFocused());
    game.runtime().ui().TextInput(code);
  }
  // Runs the game on real time until the answer is in.
  void AwaitAnswer() {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (GiftCodeManager::Instance().Busy() && std::chrono::steady_clock::now() < until) {
      game.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(GiftCodeManager::Instance().Busy()) << "no answer in time";
    game.RunFor(0.5);
  }

  // The store keeps big numbers as text, so they are parsed back before they can be compared as
  // amounts.
  double Stored(std::string_view key) { return BigNumber::Parse(game.store().GetString(key)).ToDouble(); }
  // Sums the count of each entry rather than counting entries, so a second rune of a kind already
  // owned still shows.
  int RuneCount() {
    int count = 0;
    for (const auto& rune : game.player().runesDataList) count += rune->count;
    return count;
  }

  HeadlessGame game;
  TestDirectory dir;
  TestCertificates certificates{dir / "", "localhost"};
  std::unique_ptr<Http> http;
  std::unique_ptr<GiftCodeServer> server;
  std::atomic<int> requests = 0;
  std::string received;
};

TEST_F(GiftCodePanelTest, ARedeemedCodePaysGoldDiamondsAndABoxInTheStoreAndClosesThePanel) {
  ServeAnswer(R"({"activity_id":"a1","content_obj":[{"name":"金币","number":500},{"name":"钻石","number":50},)"
              R"({"name":"传奇","number":1},{"name":"皮肤","number":3}],"error":0,"success":true})");
  // No piece pays or is forged while the answer is awaited, so the gold moves by the code alone.
  game.board().CleanAllEquipments();
  game.mainUI().SetForgeTime(-kNoForgeSeconds);
  const BigNumber gold = game.player().goldCount;
  const BigNumber diamonds = game.player().diamondCount;
  const int runes = RuneCount();
  OpenGiftCodes();
  EXPECT_EQ(panel().okText->text, "OK");
  EXPECT_EQ(panel().tipText->text, "Enter your gift code");
  EXPECT_TRUE(panel().tipText->gameObject().activeSelf());

  Type("  " + std::string(kCode) + " ");
  EXPECT_FALSE(panel().tipText->gameObject().activeSelf());
  game.Press(panel().okBtn);
  EXPECT_TRUE(UIManager::Instance().loadingPanel->IsShow());
  AwaitAnswer();

  EXPECT_EQ(requests.load(), 1);
  EXPECT_NE(received.find(std::string("gift_code=") + kCode + "&"), std::string::npos) << received;
  EXPECT_FALSE(UIManager::Instance().loadingPanel->IsShow());
  EXPECT_FALSE(panel().IsShow());
  EXPECT_DOUBLE_EQ(game.player().goldCount.ToDouble(), gold.ToDouble() + 500);
  EXPECT_DOUBLE_EQ(game.player().diamondCount.ToDouble(), diamonds.ToDouble() + 50);
  EXPECT_DOUBLE_EQ(Stored(PlayerKeys::kGoldCount), gold.ToDouble() + 500);
  EXPECT_DOUBLE_EQ(Stored(PlayerKeys::kDiamondCount), diamonds.ToDouble() + 50);
  // Box 5 opens with six runes, credited as it opens.
  EXPECT_EQ(RuneCount(), runes + kRunesPerBox);
}

TEST_F(GiftCodePanelTest, ReturnInTheFieldSendsTheCodeAsTheOkButtonDoes) {
  ServeAnswer(R"({"content_obj":[{"name":"钻石","number":50}],"error":0,"success":true})");
  OpenGiftCodes();
  Type(kCode);
  game.runtime().ui().Submit();
  EXPECT_FALSE(panel().inputField->isFocused());
  AwaitAnswer();
  EXPECT_EQ(requests.load(), 1);
  EXPECT_NE(received.find(std::string("gift_code=") + kCode + "&"), std::string::npos) << received;
  EXPECT_FALSE(panel().IsShow());
}

TEST_F(GiftCodePanelTest, ACodeOfTheWrongLengthIsTurnedDownOnThePanelAndNothingIsSent) {
  // This answer would pay 50 diamonds if asked for, so an unchanged balance together with a
  // request count of zero shows the refusal came from the game itself.
  ServeAnswer(R"({"content_obj":[{"name":"钻石","number":50}],"error":0,"success":true})");
  const BigNumber diamonds = game.player().diamondCount;
  OpenGiftCodes();
  Type("SHORT");
  game.Press(panel().okBtn);
  EXPECT_EQ(requests.load(), 0);
  EXPECT_TRUE(panel().IsShow());
  EXPECT_EQ(panel().inputField->text(), "");
  EXPECT_DOUBLE_EQ(game.player().diamondCount.ToDouble(), diamonds.ToDouble());

  game.Press(panel().backBtn);
  EXPECT_FALSE(panel().IsShow());
}

}  // namespace
}  // namespace rovane
