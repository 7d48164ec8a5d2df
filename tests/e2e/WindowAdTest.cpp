// The merge unlock paid by a real full-screen ad of our simulated network, in a window under Xvfb,
// played with xdotool through the UI tree: the locked merge button, "Watch Ad", the ad watched to
// its end in its overlay and closed. Afterwards the store holds the unlock for good.
#include <gtest/gtest.h>

#include <optional>

#include "e2e/GameProcess.h"
#include "e2e/UiTreeWindow.h"
#include "engine/store/SettingsStore.h"

namespace rovane {
namespace {

using namespace e2e;

// The ad plays 15 seconds; loading, start-up and the clicks come on top.
constexpr auto kAdPatience = std::chrono::seconds(45);

TEST(WindowAdTest, WatchingTheMergeAdToItsEndInTheWindowUnlocksMergingForGood) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path dir = FreshTestFolder("ad");
  const XServer xvfb(dir / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";
  GameWindow window(xvfb, dir, {"--lang", "English"});
  ASSERT_TRUE(window.shown()) << "no window named Rovane\n" << GameLog(dir);
  UiTreeScreen screen(dir / "ui-tree.json", window.game(), kAdPatience);

  const std::optional<Widget> merge = screen.WaitFor("autoMergeBtn");
  ASSERT_TRUE(merge) << GameLog(dir);
  const auto click = [&](const Widget& w) { Press(window.display(), window.id(), w); };
  // The scene asks for an ad as it starts; it is ready after the network's load delay.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  click(*merge);
  const std::optional<Widget> watch = screen.WaitFor("okButton");
  ASSERT_TRUE(watch) << GameLog(dir);
  click(*watch);

  ASSERT_TRUE(screen.WaitFor("AdOverlayRoot")) << "the ad is not on screen\n" << GameLog(dir);
  EXPECT_FALSE(screen.Find("adCloseBtn")->active) << "no close button before the reward";
  const std::optional<Widget> close = screen.WaitFor("adCloseBtn");
  ASSERT_TRUE(close) << GameLog(dir);
  click(*close);
  const auto deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline && screen.Find("AdOverlayRoot")->active) std::this_thread::sleep_for(kPoll);
  EXPECT_FALSE(screen.Find("AdOverlayRoot")->active) << "the overlay went away";
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_FALSE(screen.Find("mergeLockImage")->active) << "the merge button shows unlocked";

  EXPECT_EQ(window.Close(), 0) << GameLog(dir);

  const std::unique_ptr<SettingsStore> store = OpenSave(dir);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("clickMerge", 0), 1);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rovane
