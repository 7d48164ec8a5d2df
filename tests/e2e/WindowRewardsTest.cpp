// The reward panels in a real window under Xvfb, pressed with xdotool where the UI tree says their
// buttons are: today's daily reward is claimed, an achievement and a daily box target claimed, the
// handbook opened; the window is closed and the store holds every claim.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "e2e/GameProcess.h"
#include "e2e/UiTreeWindow.h"
#include "engine/store/SettingsStore.h"

namespace rovane {
namespace {

using namespace e2e;

// Today on the local calendar, as the profile keeps its day ("YYYYMMDD").
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d", &local);
  return text;
}

TEST(WindowRewardsTest, DailyRewardAchievementAndBoxTargetClaimsReachTheStoreAndTheHandbookOpens) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path dir = FreshTestFolder("rewards");
  {
    const std::unique_ptr<SettingsStore> store = OpenSave(dir);
    ASSERT_TRUE(store);
    store->SetString("achCVMergeItems", "25");  // the first merge target is 20
    store->SetString("isToday", Today());
    store->SetInt("todayBoxCount", 5);  // the first box target of the day is 5
  }
  const XServer xvfb(dir / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";
  GameWindow window(xvfb, dir);
  ASSERT_TRUE(window.shown()) << "no window named Rovane\n" << GameLog(dir);
  Window& ui = window.ui();
  const fs::path tree = dir / "ui-tree.json";

  // Today's day of the calendar, claimed from its claim panel; the badge goes with it.
  ASSERT_TRUE(ui.Click({"MainUI/", "/dailyRewardBtn"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"DailyRewardUI/", "/cell1/", "/btn"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"GetUI/", "/getBtn"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"DailyRewardUI/", "/btnClose"}));
  // The merge achievement, claimed from its entry.
  ASSERT_TRUE(ui.Click({"MainUI/", "/achBtn"}));
  ASSERT_TRUE(ui.Click({"AchievementUI/", "/row2/", "/getBtn"}));
  ASSERT_TRUE(ui.Click({"AchievementUI/", "/btnClose"}));
  // The day's first box target, claimed from the box panel.
  ASSERT_TRUE(ui.Click({"MainUI/", "/boxBtn"}));
  ASSERT_TRUE(ui.Click({"BoxUI/", "/countSlot1/", "/getBtn"}));
  EXPECT_TRUE(ui.WaitGone({"BoxUI/", "/countSlot1/", "/getBtn"})) << "a claimed target keeps no button";
  ASSERT_TRUE(ui.Click({"BoxUI/", "/btnClose"}));
  // The handbook: the first Weapon piece shown, the third still locked. A lucky forge may already
  // have made the second, but only a merge of two of those makes the third, and nothing here merges.
  ASSERT_TRUE(ui.Click({"MainUI/", "/handBookBtn"}));
  ASSERT_TRUE(ui.Click({"HandBookUI/", "/tab1"}));
  EXPECT_TRUE(Find(tree, {"HandBookUI/", "/cell1/", "/icon"}).has_value());
  EXPECT_TRUE(Find(tree, {"HandBookUI/", "/cell3/", "/lockImage"}).has_value());
  EXPECT_FALSE(Find(tree, {"MainUI/", "/dailyRewardBtn/", "/redPoint"}).has_value());

  EXPECT_EQ(window.Close(), 0) << GameLog(dir);

  const std::unique_ptr<SettingsStore> store = OpenSave(dir);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("dailyRewardId", 0), 1);
  EXPECT_EQ(store->GetString("dailyRewardTime", "").size(), 8u);  // today, as YYYYMMDD
  EXPECT_EQ(store->GetInt("achRMergeItems", 0), 1);
  EXPECT_EQ(store->GetInt("achCMergeItems", 1), 2);
  EXPECT_EQ(store->GetString("achCVMergeItems", ""), "0.00");  // Reset rows start again
  EXPECT_EQ(store->GetInt("boxReward1get", 0), 1);
  EXPECT_EQ(store->GetString("rovDiamondCount", ""), "70.00");  // 10 + the achievement's 10 + the target's 50
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rovane
