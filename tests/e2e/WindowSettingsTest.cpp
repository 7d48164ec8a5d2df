// The settings panel in a real window under Xvfb, played with xdotool through the UI tree: the music
// switched off, the language changed, and a gift code typed into its panel and redeemed against a
// local HTTPS service; the window is closed and the store holds the switch, the language and the
// reward.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "e2e/GameProcess.h"
#include "e2e/UiTreeWindow.h"
#include "e2e/WindowClose.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/ParseNumber.h"
#include "game/base/BigNumber.h"
#include "support/GiftCodeServer.h"
#include "support/TestCertificates.h"

namespace rovane {
namespace {

using namespace e2e;

constexpr const char* kCode = "rovane2026";
constexpr int kBoxRunes = 6;

// The shipped data with settings of the test's own: the gift-code service at `host`, trusted through
// the test's authority `ca`. Everything but the settings is a link to the shipped folder.
fs::path AssetsFor(const fs::path& dir, const std::string& host, const fs::path& ca) {
  fs::path assets = dir / "assets";
  fs::create_directories(assets / "config");
  for (const auto& entry : fs::directory_iterator(ROVANE_DATA_DIR)) {
    if (entry.path().filename() != "config")
      fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
  }
  for (const auto& entry : fs::directory_iterator(fs::path(ROVANE_DATA_DIR) / "config")) {
    fs::copy_file(entry.path(), assets / "config" / entry.path().filename());
  }
  std::string settings = ReadWholeFile(assets / "config" / "settings.toml").bytes.value_or("");
  // The keys of the [giftcode] table, which other tables name too.
  const std::size_t table = settings.find("[giftcode]");
  EXPECT_NE(table, std::string::npos);
  const auto set = [&settings, table](const std::string& from, const std::string& to) {
    const std::size_t at = settings.find(from, table);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) settings.replace(at, from.size(), to);
  };
  set("host = \"\"", "host = \"" + host + "\"");
  set("caFile = \"\"", "caFile = \"" + ca.string() + "\"");
  std::FILE* out = std::fopen((assets / "config" / "settings.toml").c_str(), "w");
  EXPECT_NE(out, nullptr);
  if (out != nullptr) {
    std::fputs(settings.c_str(), out);
    std::fclose(out);
  }
  return assets;
}

TEST(WindowSettingsTest, MusicOffLanguageAndAGiftCodeReachTheStore) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path dir = FreshTestFolder("settings");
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
    std::string error;
    auto store = SettingsStore::OpenFile(dir / "save", error);
    ASSERT_TRUE(store) << error;
    store->SetString("systemLanguage", "Chinese");
    store->SetString("rovGoldCount", "0");
    store->SetString("rovDiamondCount", "100");
  }
  const fs::path assets = AssetsFor(dir, server.host(), certificates.ca);
  const XServer xvfb(dir / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";
  const std::string& display = xvfb.display();
  Process game(WindowedGameArgs(dir, {"--assets", assets.string()}), xvfb.Environment(), dir / "game.log");
  ASSERT_TRUE(game.started());
  const std::string id = FindGameWindow(display, game);
  ASSERT_FALSE(id.empty()) << "no window named Rovane\n" << GameLog(dir);
  Window ui(display, id, dir / "ui-tree.json");

  ASSERT_TRUE(ui.Click({"MainUI/", "/settingBtn"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"SettingUI/", "/musicBtn"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"SettingUI/", "/languageBtn3"}));
  ASSERT_TRUE(ui.Click({"SettingUI/", "/giftCodeBtn"}));
  ASSERT_TRUE(ui.Click({"GiftCodeUI/", "/inputField"})) << GameLog(dir);
  Shell("DISPLAY=" + display + " xdotool windowfocus --sync " + id + " sleep 0.2 type --delay 60 " + kCode);
  const UiTreeScreen screen(dir / "ui-tree.json", game, kPatience);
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

  const std::optional<unsigned long> windowId = ParseNumber<unsigned long>(id);
  ASSERT_TRUE(windowId) << "not a window id: " << id;
  ASSERT_TRUE(CloseWindow(display, *windowId));
  EXPECT_EQ(game.Wait(), 0) << GameLog(dir);

  std::string error;
  auto store = SettingsStore::OpenFile(dir / "save", error);
  ASSERT_TRUE(store) << error;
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
