// TapTap's login panel in a real window under Xvfb, pressed with xdotool through the UI tree: a
// TapTap build shows it at start; logging in names the player and the panel goes, closing it plays
// on with no player named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/GameProcess.h"
#include "e2e/UiTreeWindow.h"
#include "engine/files/ReadWholeFile.h"

namespace rovane {
namespace {

using namespace e2e;

// What the TapTap service the shipped settings simulate names the player.
constexpr const char* kPlayerLine = "tap characterId : tap-desktop-player";

// The shipped TapTap build with its TapTap start switched on; information lines in the log.
std::vector<std::string> TapTapArgs(const fs::path& dir) {
  const fs::path assets = AssetsWithSettings(dir, {{"ads.flags", "TapTap", "true"}});
  return {"--lang", "English", "--debug", "--assets", assets.string()};
}

// The main screen takes presses: the settings button opens its panel.
bool PlaysOn(Window& ui) { return ui.Click({"/settingBtn"}) && ui.WaitStill({"SettingUI/", "/mainRoot"}); }

TEST(WindowTapLoginTest, LoggingInNamesThePlayerAndClosingThePanelPlaysOnWithoutOne) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path loginDir = FreshTestFolder("taplogin");
  const fs::path closeDir = FreshTestFolder("taplogin-close");
  const XServer xvfb(loginDir / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";
  {
    GameWindow window(xvfb, loginDir, TapTapArgs(loginDir));
    ASSERT_TRUE(window.shown()) << "no window named Rovane\n" << GameLog(loginDir);
    ASSERT_TRUE(window.ui().Click({"TapLoginUI/", "/tapLoginBtn"})) << GameLog(loginDir);
    EXPECT_TRUE(WaitForFileText(loginDir / "game.log", kPlayerLine)) << GameLog(loginDir);
    EXPECT_TRUE(window.ui().WaitGone({"TapLoginUI/", "/TapLoginRoot"})) << GameLog(loginDir);
    EXPECT_TRUE(PlaysOn(window.ui())) << GameLog(loginDir);
    EXPECT_EQ(window.Close(), 0) << GameLog(loginDir);
  }
  {
    GameWindow window(xvfb, closeDir, TapTapArgs(closeDir));
    ASSERT_TRUE(window.shown()) << "no window named Rovane\n" << GameLog(closeDir);
    ASSERT_TRUE(window.ui().Click({"TapLoginUI/", "/tapLoginCloseBtn"})) << GameLog(closeDir);
    EXPECT_TRUE(window.ui().WaitGone({"TapLoginUI/", "/TapLoginRoot"})) << GameLog(closeDir);
    EXPECT_TRUE(PlaysOn(window.ui())) << GameLog(closeDir);
    EXPECT_EQ(window.Close(), 0) << GameLog(closeDir);
  }
  const std::string closedLog = ReadWholeFile(closeDir / "game.log").bytes.value_or("");
  EXPECT_NE(closedLog.find("Init Tap --------------2"), std::string::npos) << closedLog;
  EXPECT_EQ(closedLog.find("tap characterId"), std::string::npos) << "closing the panel logs a player in";
  fs::remove_all(loginDir);
  fs::remove_all(closeDir);
}

}  // namespace
}  // namespace rovane
