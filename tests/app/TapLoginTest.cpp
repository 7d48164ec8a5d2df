#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/support/HeadlessGame.h"
#include "framework/ui/UIManager.h"
#include "shell/taptap/DuloTapSDK.h"
#include "shell/taptap/TapLoginUI.h"

namespace rovane {
namespace {

// The shipped settings of a TapTap build (the shipped channel), with these lines changed too.
Settings TapTapBuild(std::vector<std::pair<std::string, std::string>> changes) {
  changes.insert(changes.begin(), {"TapTap = false", "TapTap = true"});
  return ShippedSettingsWith(changes);
}

constexpr const char* kPlayer = "tap-desktop-player";

TEST(TapLoginTest, TheLoginPanelShowsAtStartAndItsButtonLogsThePlayerIn) {
  HeadlessGame game;
  game.SetSettings(TapTapBuild({}));
  game.Start();
  game.RunFor(1.0);
  TapLoginUI* panel = UIManager::Instance().tapLoginPanel;
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->IsShow());
  EXPECT_TRUE(DuloTapSDK::Instance().characterId.empty());

  game.Press(panel->tapLoginBtn);
  EXPECT_TRUE(panel->IsShow()) << "the press alone does not close it";
  game.RunFor(1.0);
  EXPECT_EQ(DuloTapSDK::Instance().characterId, kPlayer);
  EXPECT_FALSE(panel->IsShow());
}

TEST(TapLoginTest, WithAutoLoginThePlayerIsCheckedWithoutThePanel) {
  HeadlessGame game;
  game.SetSettings(TapTapBuild({{"autoLogin = false", "autoLogin = true"}}));
  game.Start();
  game.RunFor(2.0);
  EXPECT_FALSE(UIManager::Instance().tapLoginPanel->IsShow());
  EXPECT_EQ(DuloTapSDK::Instance().characterId, kPlayer);
}

TEST(TapLoginTest, ARefusedLoginLeavesThePanelUpAndNoPlayer) {
  HeadlessGame game;
  game.SetSettings(TapTapBuild({{"result = \"success\"\nuserId = \"tap", "result = \"failure\"\nuserId = \"tap"}}));
  game.Start();
  game.RunFor(1.0);
  TapLoginUI& panel = *UIManager::Instance().tapLoginPanel;
  game.Press(panel.tapLoginBtn);
  game.RunFor(1.0);
  EXPECT_TRUE(panel.IsShow());
  EXPECT_TRUE(DuloTapSDK::Instance().characterId.empty());
}

}  // namespace
}  // namespace rovane
