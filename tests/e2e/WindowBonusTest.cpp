// The timed bonus and the offline earnings in a real window under Xvfb, played with xdotool through
// the UI tree: the bonus offer, its panel, a full-screen ad of our simulated network watched to its
// end, and the bonus running with its countdown; then, with the stored moment of leaving moved
// twenty minutes back, the next start shows the offline panel paying ten minutes of output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "e2e/GameProcess.h"
#include "e2e/UiTree.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/ParseNumber.h"
#include "game/base/BigNumber.h"

namespace rovane {
namespace {

using namespace e2e;

// The ad plays 15 seconds; loading, start-up and the clicks come on top.
constexpr auto kAdPatience = std::chrono::seconds(45);
// Two Wooden Swords, 5 gold a second each.
constexpr const char* kBoard = "0-1|1-1|";
constexpr double kBoardOutput = 10.0;
constexpr long long kAway = 20LL * 60;
constexpr double kPaidSeconds = 10 * 60;
// The launch scenes play before the game checks the time away, so a few seconds more are paid.
constexpr double kLaunchSeconds = 30;
// The tree is written at most once a second: a panel's widget read again after this has stopped
// moving (panels pop out with an animation).
constexpr auto kSettle = std::chrono::milliseconds(1200);

// One run of the game in the window, driven through its UI tree.
class WindowRun {
 public:
  WindowRun(const fs::path& dir, const XServer& xvfb)
      : dir_(dir),
        display_(xvfb.display()),
        game_(WindowedGameArgs(dir, {"--lang", "English"}), xvfb.Environment(), dir / "game.log"),
        screen(dir / "ui-tree.json", game_, kAdPatience) {}

  bool started() const { return game_.started(); }
  // The window's id, once the window is there.
  bool FindWindow() {
    id_ = FindGameWindow(display_, game_);
    return !id_.empty();
  }
  void Click(const Widget& w) { Press(display_, id_, w); }
  // Closes the window as its close button would; the game's exit code.
  int Close() { return CloseAndWait(display_, id_, game_); }
  std::string Log() const { return GameLog(dir_); }

 private:
  fs::path dir_;
  std::string display_;
  std::string id_;
  Process game_;

 public:
  UiTreeScreen screen;
};

std::unique_ptr<SettingsStore> OpenStore(const fs::path& dir) {
  std::string error;
  auto store = SettingsStore::OpenFile(dir / "save", error);
  EXPECT_TRUE(store) << error;
  return store;
}

TEST(WindowBonusTest, TheBonusOfferRunsAfterItsAdAndTheNextStartPaysTheTimeAway) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path dir = FreshTestFolder("rewards");
  OpenStore(dir)->SetString("slotEquInfo", kBoard);
  const XServer xvfb(dir / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";

  {
    WindowRun run(dir, xvfb);
    ASSERT_TRUE(run.started());
    const std::optional<Widget> offer = run.screen.WaitFor("bonusBtn");
    ASSERT_TRUE(offer) << run.Log();
    ASSERT_TRUE(run.FindWindow()) << "no window named Rovane";
    // The scene asks for an ad as it starts; it is ready after the network's load delay.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    run.Click(*offer);
    ASSERT_TRUE(run.screen.WaitFor("adBtn", "BonusUI/")) << run.Log();
    std::this_thread::sleep_for(kSettle);
    run.Click(*run.screen.Find("adBtn", "BonusUI/"));
    ASSERT_TRUE(run.screen.WaitFor("AdOverlayRoot")) << "the ad is not on screen\n" << run.Log();
    const std::optional<Widget> close = run.screen.WaitFor("adCloseBtn");
    ASSERT_TRUE(close) << run.Log();
    run.Click(*close);
    ASSERT_TRUE(run.screen.WaitFor("bonusCD")) << "the countdown runs\n" << run.Log();
    EXPECT_FALSE(run.screen.Find("bonusBtn")->active) << "no offer while the bonus runs";
    // The panel shrinks away as it closes; under load the tree may still show it for a moment.
    const auto closing = Clock::now() + kPatience;
    while (Clock::now() < closing && run.screen.Find("mainRoot", "BonusUI/")->active)
      std::this_thread::sleep_for(kPoll);
    EXPECT_FALSE(run.screen.Find("mainRoot", "BonusUI/")->active) << "the bonus panel closed";
    EXPECT_EQ(run.Close(), 0) << run.Log();
  }
  long long left = 0;
  BigNumber gold;
  int diamonds = 0;
  {
    std::unique_ptr<SettingsStore> store = OpenStore(dir);
    ASSERT_TRUE(store);
    const int bonus = store->GetInt("curBonusType", 0);
    EXPECT_GE(bonus, 2) << "a timed bonus of the offer is stored";
    EXPECT_LE(bonus, 4);
    EXPECT_GT(store->GetInt("curBonusTime", 0), 0);
    const std::optional<long long> stored = ParseNumber<long long>(store->GetString("rewardOfflineBegin"));
    ASSERT_TRUE(stored) << "the moment of leaving is stored on quit";
    left = *stored - kAway;
    store->SetString("rewardOfflineBegin", std::to_string(left));
    store->SetString("slotEquInfo", kBoard);
    gold = BigNumber::Parse(store->GetString("rovGoldCount"));
    diamonds = static_cast<int>(BigNumber::Parse(store->GetString("rovDiamondCount")).ToDouble());
  }
  {
    WindowRun run(dir, xvfb);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.screen.WaitFor("getBtn", "OfflineUI/")) << "the offline panel shows\n" << run.Log();
    std::this_thread::sleep_for(kSettle);
    const std::optional<Widget> get = run.screen.Find("getBtn", "OfflineUI/");
    ASSERT_TRUE(get);
    const double paid = BigNumber::Parse(run.screen.Find("goldCountText", "OfflineUI/")->text).ToDouble();
    EXPECT_GE(paid, kBoardOutput * kPaidSeconds);
    EXPECT_LE(paid, kBoardOutput * (kPaidSeconds + kLaunchSeconds));
    EXPECT_EQ(run.screen.Find("diamondCountText", "OfflineUI/")->text, "1");
    EXPECT_NE(run.screen.Find("tipContentText", "OfflineUI/")->text.find("0 d 0 h 10 min"), std::string::npos);
    ASSERT_TRUE(run.FindWindow()) << "no window named Rovane";
    run.Click(*get);
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline && run.screen.Find("mainRoot", "OfflineUI/")->active)
      std::this_thread::sleep_for(kPoll);
    EXPECT_FALSE(run.screen.Find("mainRoot", "OfflineUI/")->active) << "collecting closes the panel";
    EXPECT_EQ(run.Close(), 0) << run.Log();
  }
  std::unique_ptr<SettingsStore> store = OpenStore(dir);
  ASSERT_TRUE(store);
  const BigNumber after = BigNumber::Parse(store->GetString("rovGoldCount"));
  EXPECT_GE(after.ToDouble(), gold.ToDouble() + kBoardOutput * kPaidSeconds) << "ten minutes of output were paid";
  EXPECT_GE(BigNumber::Parse(store->GetString("rovDiamondCount")).ToDouble(), diamonds + 1.0);
  const std::optional<long long> paidAt = ParseNumber<long long>(store->GetString("rewardOfflineBegin"));
  ASSERT_TRUE(paidAt);
  EXPECT_GE(*paidAt, left + kAway) << "the payout moved the moment of leaving to its own time";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rovane
