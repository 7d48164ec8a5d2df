// The launch in a real window under Xvfb, watched through the UI tree: the logo and the splash
// movie, then the game; and with --offline the message box whose only button quits.
#include <gtest/gtest.h>

#include "e2e/GameProcess.h"

namespace rovane {
namespace {

using namespace e2e;

constexpr auto kLaunchPatience = std::chrono::seconds(20);

class WindowLaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    xvfb = std::make_unique<XServer>(dir / "xvfb.log");
    ASSERT_TRUE(xvfb->started()) << "no free display for Xvfb";
    display = xvfb->display();
  }
  void TearDown() override { fs::remove_all(dir); }
  std::unique_ptr<Process> Start(const std::vector<std::string>& extra) {
    std::vector<std::string> args{"--lang", "English"};
    args.insert(args.end(), extra.begin(), extra.end());
    return std::make_unique<Process>(WindowedGameArgs(dir, args), xvfb->Environment(), dir / "game.log");
  }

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

TEST_F(WindowLaunchTest, OfflineOnlyAQuitBoxRemainsAndItsButtonQuits) {
  const std::unique_ptr<Process> game = Start({"--offline"});
  UiTreeScreen screen(tree, *game, kLaunchPatience);
  const std::optional<Widget> ok = screen.WaitFor("okButton");
  ASSERT_TRUE(ok) << GameLog(dir);
  EXPECT_FALSE(screen.Find("cancelButton")->active);
  const std::string id = FindGameWindow(display, *game);
  ASSERT_FALSE(id.empty()) << "no window named Rovane";
  ClickAt(display, id, ok->x, ok->y);
  // No network is a start that failed, for scripts as for the player.
  EXPECT_EQ(game->Wait(), 1) << GameLog(dir);
  EXPECT_NE(GameLog(dir).find("no network: the game cannot start"), std::string::npos) << GameLog(dir);
}

}  // namespace
}  // namespace rovane
