// An interstitial of our simulated network in a window under Xvfb, asked for with the debug run's
// I key: its own advert, a close button from the start, no skip, and nothing paid when it closes.
#include <gtest/gtest.h>

#include <optional>

#include "e2e/GameProcess.h"
#include "e2e/UiTreeWindow.h"
#include "engine/store/SettingsStore.h"

namespace rovane {
namespace {

using namespace e2e;

constexpr auto kInterPatience = std::chrono::seconds(45);

TEST(WindowInterstitialTest, AnInterstitialShowsItsOwnAdvertAndClosesAtOnceWithoutPaying) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path dir = FreshTestFolder("interstitial");
  const XServer xvfb(dir / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";
  GameWindow window(xvfb, dir, {"--lang", "English", "--debug"});
  ASSERT_TRUE(window.shown()) << "no window named Rovane\n" << GameLog(dir);
  const std::string& display = window.display();
  const std::string& id = window.id();
  UiTreeScreen screen(dir / "ui-tree.json", window.game(), kInterPatience);
  ASSERT_TRUE(screen.WaitFor("autoMergeBtn")) << GameLog(dir);

  // The key asks for the interstitial loaded as the scene started; until that load is in, a press
  // shows nothing, so press again until the overlay is there.
  const auto deadline = Clock::now() + kInterPatience;
  std::optional<Widget> overlay;
  while (Clock::now() < deadline && window.game().Running()) {
    Shell("DISPLAY=" + display + " xdotool windowfocus --sync " + id + " sleep 0.2 key i sleep 0.5");
    overlay = screen.Find("AdOverlayRoot");
    if (overlay && overlay->active) break;
  }
  ASSERT_TRUE(overlay && overlay->active) << "no interstitial on screen\n" << GameLog(dir);
  EXPECT_EQ(screen.Find("adHeadline")->text, "Moonlit Smithy");
  EXPECT_FALSE(screen.Find("adSkipBtn")->active) << "an interstitial has nothing to skip";
  const std::optional<Widget> close = screen.WaitFor("adCloseBtn");
  ASSERT_TRUE(close) << "closable from the start\n" << GameLog(dir);
  Press(display, id, *close);
  const auto gone = Clock::now() + kPatience;
  while (Clock::now() < gone && screen.Find("AdOverlayRoot")->active) std::this_thread::sleep_for(kPoll);
  EXPECT_FALSE(screen.Find("AdOverlayRoot")->active) << "the overlay went away";

  EXPECT_EQ(window.Close(), 0) << GameLog(dir);
  EXPECT_NE(GameLog(dir).find("TopOnInter ad closed"), std::string::npos) << GameLog(dir);
  const std::unique_ptr<SettingsStore> store = OpenSave(dir);
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->HasKey("clickMerge")) << "an interstitial pays nothing";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rovane
