#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/support/HeadlessGame.h"
#include "engine/files/ReadWholeFile.h"
#include "framework/ui/UIManager.h"
#include "shell/taptap/DuloTapSDK.h"
#include "shell/taptap/TapLoginUI.h"

namespace rovane {
namespace {

// The shipped settings of a TapTap build (the shipped channel), with these lines changed.
Settings TapTapBuild(const std::vector<std::pair<std::string, std::string>>& changes) {
  std::string text =
      ReadWholeFile(std::filesystem::path(ROVANE_DATA_DIR) / "config" / "settings.toml").bytes.value_or("");
  std::vector<std::pair<std::string, std::string>> all = {{"TapTap = false", "TapTap = true"}};
  all.insert(all.end(), changes.begin(), changes.end());
  for (const auto& [from, to] : all) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  std::string error;
  std::optional<Settings> settings = Settings::Parse(text, "settings.toml", error);
  EXPECT_TRUE(settings) << error;
  return std::move(*settings);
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
