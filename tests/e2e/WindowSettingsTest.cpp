// The settings panel in a real window under Xvfb, played with xdotool through the UI tree: the
// consent agreed to, the daily store prompt followed to its page, the bag opened and closed, the
// music switched off, the language changed, and a gift code typed into its panel and redeemed
// against a local HTTPS service; the window is closed and the store holds the switch, the language
// and the reward.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "e2e/GameProcess.h"
#include "e2e/UiTreeWindow.h"
#include "engine/store/SettingsStore.h"
#include "game/base/BigNumber.h"
#include "shell/privacy/PrivacyConsent.h"
#include "support/GiftCodeServer.h"
#include "support/TestCertificates.h"

namespace rovane {
namespace {

using namespace e2e;

constexpr const char* kCode = "rovane2026";
constexpr int kBoxRunes = 6;

constexpr const char* kTapPrivacyUrl = "https://docs.example/tap-privacy";
constexpr const char* kTapStoreUrl = "https://store.example/rovane";

// The shipped data with the settings of the studio's build: the gift-code service at `host`, trusted
// through the test's authority `ca`, the TapTap channel's privacy policy and the game's store page.
fs::path AssetsFor(const fs::path& dir, const std::string& host, const fs::path& ca) {
  return AssetsWithSettings(dir, {{"giftcode", "host", "\"" + host + "\""},
                                  {"giftcode", "caFile", "\"" + ca.string() + "\""},
                                  {"documents", "tapPrivacy", std::string("\"") + kTapPrivacyUrl + "\""},
                                  {"links", "tapTapStore", std::string("\"") + kTapStoreUrl + "\""}});
}

TEST(WindowSettingsTest, MusicOffLanguageAndAGiftCodeReachTheStore) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path dir = FreshTestFolder("settings", Consent::NotAsked);
  const TestCertificates certificates(dir, "localhost");
  ASSERT_TRUE(certificates.made) << "openssl could not make the test certificates";
  std::atomic<int> requests = 0;
  GiftCodeServer server(certificates, [&requests](const httplib::Request& request, httplib::Response& response) {
    ++requests;
    const bool ours = request.get_param_value("gift_code") == kCode;
    response.set_content(ours ? R"({"content_obj":[{"name":"金币","number":500},{"name":"钻石","number":50},)"
                                R"({"name":"传奇","number":1}],"error":0,"success":true})"
                              : R"({"error":"invalid","message":"wrong code"})",
                         "application/json");
    if (!ours) response.status = 400;
  });
  ASSERT_TRUE(server.valid());
  {
    const std::unique_ptr<SettingsStore> store = OpenSave(dir);
    ASSERT_TRUE(store);
    store->SetString("systemLanguage", "Chinese");
    store->SetString("rovGoldCount", "0");
    store->SetString("rovDiamondCount", "100");
  }
  const fs::path assets = AssetsFor(dir, server.host(), certificates.ca);
  ASSERT_FALSE(assets.empty()) << "the shipped settings lack a key the test sets";
  const XServer xvfb(dir / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";
  GameWindow window(xvfb, dir, {"--assets", assets.string()}, {"ROVANE_LINK_LOG=" + (dir / "links.txt").string()});
  ASSERT_TRUE(window.shown()) << "no window named Rovane\n" << GameLog(dir);
  Window& ui = window.ui();

  // A first start: the consent is asked before anything else, and agreed to.
  ASSERT_TRUE(ui.Click({"PrivacyUI/", "/privacyOkBtn"})) << GameLog(dir);
  // The day's first start on TapTap asks for a rating on the store page, which the player visits.
  ASSERT_TRUE(ui.Click({"QDUI/", "/goBtn"})) << GameLog(dir);
  EXPECT_TRUE(WaitForFileText(dir / "links.txt", kTapStoreUrl)) << GameLog(dir);
  EXPECT_TRUE(ui.WaitGone({"QDUI/", "/goBtn"})) << "the prompt closes on the way to the store";
  // The bag opens from the main screen and closes again.
  ASSERT_TRUE(ui.Click({"MainUI/", "/bagBtn"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"BagUI/", "/btnClose"})) << GameLog(dir);
  const auto bagClosing = Clock::now() + kPatience;
  while (Clock::now() < bagClosing && Find(dir / "ui-tree.json", {"BagUI/", "/btnClose"}))
    std::this_thread::sleep_for(kPoll);
  ASSERT_FALSE(Find(dir / "ui-tree.json", {"BagUI/", "/btnClose"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"MainUI/", "/settingBtn"})) << GameLog(dir);
  // On the TapTap channel the privacy button opens the channel's own policy.
  ASSERT_TRUE(ui.Click({"SettingUI/", "/ysBtn"})) << GameLog(dir);
  EXPECT_TRUE(WaitForFileText(dir / "links.txt", kTapPrivacyUrl)) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"SettingUI/", "/musicBtn"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"SettingUI/", "/languageBtn3"}));
  ASSERT_TRUE(ui.Click({"SettingUI/", "/giftCodeBtn"}));
  ASSERT_TRUE(ui.Click({"GiftCodeUI/", "/inputField"})) << GameLog(dir);
  Shell("DISPLAY=" + window.display() + " xdotool windowfocus --sync " + window.id() + " sleep 0.2 type --delay 60 " +
        kCode);
  const UiTreeScreen screen(dir / "ui-tree.json", window.game(), kPatience);
  std::optional<Widget> typed;
  for (const auto until = Clock::now() + kPatience; Clock::now() < until; std::this_thread::sleep_for(kPoll)) {
    typed = screen.Find("inputField", "GiftCodeUI");
    if (typed && typed->text == kCode) break;
  }
  ASSERT_TRUE(typed);
  ASSERT_EQ(typed->text, kCode) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"GiftCodeUI/", "/okBtn"}));
  // The panel closes once the answer is paid.
  const auto deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline && Find(dir / "ui-tree.json", {"GiftCodeUI/", "/okBtn"})) {
    std::this_thread::sleep_for(kPoll);
  }
  EXPECT_FALSE(Find(dir / "ui-tree.json", {"GiftCodeUI/", "/okBtn"})) << GameLog(dir);
  EXPECT_EQ(requests.load(), 1);

  EXPECT_EQ(window.Close(), 0) << GameLog(dir);

  const std::unique_ptr<SettingsStore> store = OpenSave(dir);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt(PrivacyConsent::kShowPrivacyKey), PrivacyConsent::kAgreed);
  EXPECT_EQ(store->GetInt("MusicKey", 1), 2);
  EXPECT_EQ(store->GetInt("SoundDulo", 1), 1);
  EXPECT_EQ(store->GetString("systemLanguage"), "English");
  EXPECT_EQ(store->GetString("rovDiamondCount"), "150.00");
  // The board pays while the test plays, so the gold is at least the code's.
  EXPECT_GE(BigNumber::Parse(store->GetString("rovGoldCount")).ToDouble(), 500.0);
  int runes = 0;
  for (int rune = 1; rune <= 15; ++rune) runes += store->GetInt("runesCount" + std::to_string(rune), 0);
  EXPECT_EQ(runes, kBoxRunes);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rovane
