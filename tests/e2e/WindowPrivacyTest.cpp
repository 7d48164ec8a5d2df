// The privacy consent at a first start, in a real window under Xvfb, driven through the UI tree:
// the panel is shown before anything else can be played, a document link in its text opens its
// document (recorded to a file, not opened), agreeing is stored and not asked again, and a player
// who declines plays on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "e2e/GameProcess.h"
#include "e2e/UiTree.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/store/SettingsStore.h"
#include "shell/privacy/PrivacyConsent.h"

namespace rovane {
namespace {

using namespace e2e;

constexpr const char* kPrivacyUrl = "https://docs.example/privacy";
constexpr const char* kAgreementUrl = "https://docs.example/agreement";

// The shipped data with the documents' addresses set, as the studio's build sets them.
fs::path AssetsWithDocuments(const fs::path& dir) {
  return AssetsWithSettings(dir, {{"documents", "privacy", std::string("\"") + kPrivacyUrl + "\""},
                                  {"documents", "userAgreement", std::string("\"") + kAgreementUrl + "\""}});
}

// One run of the game in a window on the test's own X server, links recorded to dir/links.txt.
class PrivacyWindow {
 public:
  PrivacyWindow(const XServer& xvfb, const fs::path& dir, const fs::path& assets, const std::string& lang)
      : xvfb_(xvfb), dir_(dir) {
    std::vector<std::string> environment = xvfb.Environment();
    environment.push_back("ROVANE_LINK_LOG=" + (dir / "links.txt").string());
    game_ = std::make_unique<Process>(WindowedGameArgs(dir, {"--lang", lang, "--assets", assets.string()}), environment,
                                      dir / "game.log");
  }

  Process& game() { return *game_; }
  UiTreeScreen Screen() { return UiTreeScreen(dir_ / "ui-tree.json", *game_, std::chrono::seconds(20)); }
  void Click(const Widget& widget) { Press(xvfb_.display(), Id(), widget); }
  // Closes the window as a player would and waits for the game to save and exit.
  int Close() { return CloseAndWait(xvfb_.display(), Id(), *game_); }
  int StoredConsent() const {
    std::string error;
    const std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(dir_ / "save", error);
    return store ? store->GetInt(PrivacyConsent::kShowPrivacyKey) : 0;
  }

 private:
  std::string Id() {
    if (id_.empty()) id_ = FindGameWindow(xvfb_.display(), *game_);
    return id_;
  }

  const XServer& xvfb_;
  fs::path dir_;
  std::unique_ptr<Process> game_;
  std::string id_;
};

TEST(WindowPrivacyTest, TheFirstStartAsksALinkOpensItsDocumentAndTheAgreementIsKept) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path dir = FreshTestFolder("privacy", Consent::NotAsked);
  const fs::path assets = AssetsWithDocuments(dir);
  const XServer xvfb(dir / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";
  {
    PrivacyWindow window(xvfb, dir, assets, "Chinese");
    UiTreeScreen screen = window.Screen();
    ASSERT_TRUE(screen.WaitFor("PrivacyRoot")) << GameLog(dir);
    const std::optional<Widget> link = screen.WaitForLink("privacyText", "《隐私政策》");
    ASSERT_TRUE(link) << "the privacy link is not drawn\n" << GameLog(dir);
    window.Click(*link);
    EXPECT_TRUE(WaitForFileText(dir / "links.txt", kPrivacyUrl)) << GameLog(dir);
    EXPECT_TRUE(screen.Find("PrivacyRoot")->active) << "a link leaves the panel up";

    const std::optional<Widget> agree = screen.WaitFor("privacyOkBtn");
    ASSERT_TRUE(agree) << GameLog(dir);
    EXPECT_EQ(screen.Find("privacyOkText")->text, "同意");
    window.Click(*agree);
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline && screen.Find("PrivacyRoot")->active) std::this_thread::sleep_for(kPoll);
    EXPECT_FALSE(screen.Find("PrivacyRoot")->active) << GameLog(dir);
    EXPECT_EQ(window.Close(), 0) << GameLog(dir);
    EXPECT_EQ(window.StoredConsent(), PrivacyConsent::kAgreed);
  }
  {
    PrivacyWindow window(xvfb, dir, assets, "Chinese");
    UiTreeScreen screen = window.Screen();
    ASSERT_TRUE(screen.WaitFor("autoMergeBtn")) << GameLog(dir);
    EXPECT_FALSE(screen.Find("PrivacyRoot")->active) << "the next start does not ask";
    EXPECT_EQ(window.Close(), 0) << GameLog(dir);
  }
  EXPECT_EQ(ReadWholeFile(dir / "links.txt").bytes.value_or(""), std::string(kPrivacyUrl) + "\n");
  fs::remove_all(dir);
}

TEST(WindowPrivacyTest, APlayerWhoDeclinesPlaysOn) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path dir = FreshTestFolder("privacy-decline", Consent::NotAsked);
  const fs::path assets = AssetsWithDocuments(dir);
  const XServer xvfb(dir / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";
  PrivacyWindow window(xvfb, dir, assets, "English");
  UiTreeScreen screen = window.Screen();
  const std::optional<Widget> decline = screen.WaitFor("privacyCancelBtn");
  ASSERT_TRUE(decline) << GameLog(dir);
  EXPECT_EQ(screen.Find("privacyCancelText")->text, "Decline");
  window.Click(*decline);
  const auto deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline && screen.Find("PrivacyRoot")->active) std::this_thread::sleep_for(kPoll);
  EXPECT_FALSE(screen.Find("PrivacyRoot")->active) << GameLog(dir);
  // The main screen takes presses again: the merge button offers its ad.
  const std::optional<Widget> merge = screen.WaitFor("autoMergeBtn");
  ASSERT_TRUE(merge) << GameLog(dir);
  window.Click(*merge);
  EXPECT_TRUE(screen.WaitFor("okButton")) << GameLog(dir);
  EXPECT_EQ(window.Close(), 0) << GameLog(dir);
  EXPECT_EQ(window.StoredConsent(), PrivacyConsent::kRefused);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rovane
