// The launch in a real window under Xvfb, watched through the UI tree: the logo and the splash
// movie, then the game (a returning player goes from the logo to the game); and with --offline the
// message box whose only button quits.
#include <gtest/gtest.h>

#include "e2e/GameProcess.h"
#include "e2e/UiTree.h"
#include "engine/store/SettingsStore.h"
#include "game/core/PlayerKeys.h"
#include "shell/privacy/PrivacyConsent.h"

namespace rovane {
namespace {

using namespace e2e;

// Longest time a wait on the tree may take in these tests, passed to UiTreeScreen in place of the
// shared kPatience.
constexpr auto kLaunchPatience = std::chrono::seconds(20);

class WindowLaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here leaves SetUp at once; GoogleTest then passes over the test body but still runs
    // TearDown.
    if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
    fs::remove_all(dir);
    // The folders must exist before XServer starts, since its log goes into dir.
    fs::create_directories(dir / "save");
    xvfb = std::make_unique<XServer>(dir / "xvfb.log");
    ASSERT_TRUE(xvfb->started()) << "no free display for Xvfb";
    display = xvfb->display();
  }
  void TearDown() override { fs::remove_all(dir); }
  // Appends the test's own switches to the common ones: {"--offline"} gives --lang English
  // --offline. The caller owns the process.
  std::unique_ptr<Process> Start(const std::vector<std::string>& extra) {
    std::vector<std::string> args{"--lang", "English"};
    args.insert(args.end(), extra.begin(), extra.end());
    return std::make_unique<Process>(WindowedGameArgs(dir, args), xvfb->Environment(), dir / "game.log");
  }

  // The process id keeps test programs running side by side apart. Tests within one program share
  // this path, so SetUp and TearDown both clear it.
  fs::path dir = fs::temp_directory_path() / ("rovane-e2e-launch-" + std::to_string(getpid()));
  fs::path tree = dir / "ui-tree.json";
  std::string display;
  std::unique_ptr<XServer> xvfb;
};

// The intro is the loading screen: here the tables are in within a frame or two, too soon for the
// UI tree to be sure to catch it.
TEST_F(WindowLaunchTest, TheLogoAndTheSplashComeBeforeTheGame) {
  const std::unique_ptr<Process> game = Start({});
  UiTreeScreen screen(tree, *game, kLaunchPatience);
  for (const char* shown : {"logoImage", "splashImage", "autoMergeBtn"}) {
    EXPECT_TRUE(screen.WaitFor(shown)) << shown << " never shown\n" << GameLog(dir);
  }
}

// The UI tree is written at least once a second while it changes: a splash of 1.6 s would be read.
TEST_F(WindowLaunchTest, AReturningPlayerSeesTheLogoAndThenTheGameWithoutTheSplash) {
  {
    std::string error;
    const std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(dir / "save", error);
    ASSERT_TRUE(store) << error;
    store->SetString(PlayerKeys::kGoldCount, "50.00");
    store->SetInt(PrivacyConsent::kShowPrivacyKey, PrivacyConsent::kAgreed);
  }
  const std::unique_ptr<Process> game = Start({});
  UiTreeScreen screen(tree, *game, kLaunchPatience);
  ASSERT_TRUE(screen.WaitFor("logoImage")) << GameLog(dir);
  bool splashShown = false;
  std::optional<Widget> board;
  const auto deadline = Clock::now() + kLaunchPatience;
  while (!board && Clock::now() < deadline && game->Running()) {
    if (const std::optional<Widget> splash = screen.Find("splashImage")) splashShown = splashShown || splash->active;
    if (std::optional<Widget> found = screen.Find("autoMergeBtn"); found && found->active) board = found;
    std::this_thread::sleep_for(kPoll);
  }
  EXPECT_TRUE(board) << "the game never shown\n" << GameLog(dir);
  EXPECT_FALSE(splashShown);
}

TEST_F(WindowLaunchTest, OfflineOnlyAQuitBoxRemainsAndItsButtonQuits) {
  const std::unique_ptr<Process> game = Start({"--offline"});
  UiTreeScreen screen(tree, *game, kLaunchPatience);
  const std::optional<Widget> ok = screen.WaitFor("okButton");
  ASSERT_TRUE(ok) << GameLog(dir);
  EXPECT_FALSE(screen.Find("cancelButton")->active);
  const std::string id = FindGameWindow(display, *game);
  ASSERT_FALSE(id.empty()) << "no window named Rovane";
  Press(display, id, *ok);
  // No network is a start that failed, for scripts as for the player.
  EXPECT_EQ(game->Wait(), 1) << GameLog(dir);
  EXPECT_NE(GameLog(dir).find("no network: the game cannot start"), std::string::npos) << GameLog(dir);
}

// A start that fails in a window, where no terminal shows stderr: a message box says why, and so
// does rovane.log. Here a store that is empty, with no backup to restore.
TEST_F(WindowLaunchTest, AStartThatFailsSaysSoInAMessageBoxAndInTheLog) {
  std::ofstream(dir / "save" / "settings.db").close();
  const std::unique_ptr<Process> game = Start({});
  // The lines reach the log just before the box shows; SDL's box is a bare X window that xdotool's
  // search passes over, so the window tree names it: "Rovane", and not the game's 540x960.
  const fs::path logFile = dir / "save" / "rovane.log";
  const std::string reason = "settings.db is damaged (the file is empty); no good backup";
  std::string box;
  const auto deadline = Clock::now() + kLaunchPatience;
  while (box.empty() && Clock::now() < deadline && game->Running()) {
    if (ReadWholeFile(logFile).bytes.value_or("").find(reason) != std::string::npos) {
      box = Shell("DISPLAY=" + display + " xwininfo -root -tree | awk '/\"Rovane\"/ && !/540x960/ {print $1; exit}'");
    }
    std::this_thread::sleep_for(kPoll);
  }
  box = box.substr(0, box.find('\n'));
  ASSERT_FALSE(box.empty()) << "no message box, or no reason in the log\n"
                            << ReadWholeFile(logFile).bytes.value_or("(no rovane.log)") << GameLog(dir);
  Shell("DISPLAY=" + display + " xdotool key --window " + box + " Return");
  EXPECT_EQ(game->Wait(), 1) << GameLog(dir);
}

}  // namespace
}  // namespace rovane
