// The real game in a window under Xvfb: the rating and promotion panels are opened from their
// buttons on the main screen, their links pressed (recorded to a file, not opened), and the
// screenshot key saves a PNG of each into the data directory's screenshots folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/GameProcess.h"
#include "e2e/UiTreeWindow.h"
#include "engine/files/ReadWholeFile.h"

namespace rovane {
namespace {

using namespace e2e;

class LinkPanelsWindow {
 public:
  LinkPanelsWindow(const fs::path& dir, const std::string& lang)
      : dir_(dir), xvfb_(dir / "xvfb.log"), game_(Start(dir, lang)) {}

  bool started() const { return xvfb_.started() && game_ != nullptr && game_->started(); }
  Process& game() { return *game_; }
  const std::string& display() const { return xvfb_.display(); }

  // Waits until the widget's state is `active`, then returns it; nullopt on a timeout or exit.
  std::optional<Widget> WaitFor(const std::string& name, bool active) {
    return UiTreeScreen(dir_ / "ui-tree.json", *game_, kPatience).WaitForState(name, active);
  }
  void Click(const Widget& widget) { Press(display(), FindGameWindow(display(), *game_), widget); }
  void PressKey(const char* key) {
    const std::string id = FindGameWindow(display(), *game_);
    Shell("DISPLAY=" + display() + " xdotool windowfocus --sync " + id + " sleep 0.2 key " + key + " sleep 0.3");
  }
  // The PNGs in the data directory's screenshots folder.
  std::vector<fs::path> Screenshots() const {
    std::vector<fs::path> found;
    const fs::path folder = dir_ / "save" / "screenshots";
    if (!fs::exists(folder)) return found;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".png") found.push_back(entry.path());
    }
    return found;
  }
  std::string Links() const { return ReadWholeFile(dir_ / "links.txt").bytes.value_or(""); }

 private:
  std::unique_ptr<Process> Start(const fs::path& dir, const std::string& lang) {
    std::vector<std::string> environment = xvfb_.Environment();
    environment.push_back("ROVANE_LINK_LOG=" + (dir / "links.txt").string());
    return std::make_unique<Process>(WindowedGameArgs(dir, {"--lang", lang}), environment, dir / "game.log");
  }

  fs::path dir_;
  XServer xvfb_;
  std::unique_ptr<Process> game_;
};

// Waits for the screenshot key to have written a PNG not in `known`, and adds it there.
bool NewScreenshot(LinkPanelsWindow& window, std::vector<fs::path>& known) {
  const auto deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline) {
    for (const fs::path& shot : window.Screenshots()) {
      if (std::find(known.begin(), known.end(), shot) != known.end()) continue;
      known.push_back(shot);
      return true;
    }
    std::this_thread::sleep_for(kPoll);
  }
  return false;
}

struct LanguageCase {
  const char* lang;
  const char* rateEntry;
  const char* rateContent;
  const char* freePlay;
};

class WindowLinkPanelsTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(WindowLinkPanelsTest, TheRatingAndPromotionPanelsOpenTheirLinksAndTheScreenshotKeySavesAPng) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path dir = FreshTestFolder("links");
  LinkPanelsWindow window(dir, GetParam().lang);
  std::vector<fs::path> shots;
  ASSERT_TRUE(window.started());

  const std::optional<Widget> rateEntry = window.WaitFor("rateUsEntry", true);
  ASSERT_TRUE(rateEntry) << GameLog(dir);
  EXPECT_EQ(window.WaitFor("rateUsEntryText", true)->text, GetParam().rateEntry);
  window.Click(*rateEntry);
  ASSERT_TRUE(window.WaitFor("RateUsRoot", true)) << GameLog(dir);
  EXPECT_EQ(window.WaitFor("rateUsContent", true)->text, GetParam().rateContent);
  window.PressKey("s");
  ASSERT_TRUE(NewScreenshot(window, shots)) << GameLog(dir);
  window.Click(*window.WaitFor("rateButton", true));
  window.Click(*window.WaitFor("rateUsClose", true));
  ASSERT_TRUE(window.WaitFor("RateUsRoot", false)) << GameLog(dir);

  window.Click(*window.WaitFor("moreGamesEntry", true));
  std::optional<Widget> label = window.WaitFor("freeButtonText", true);
  ASSERT_TRUE(label) << GameLog(dir);
  if (label->text != GetParam().freePlay) {
    window.Click(*window.WaitFor("rightButton", true));
    const auto deadline = Clock::now() + kPatience;
    while (label && label->text != GetParam().freePlay && Clock::now() < deadline) {
      std::this_thread::sleep_for(kPoll);
      label = window.WaitFor("freeButtonText", true);
    }
  }
  ASSERT_TRUE(label) << GameLog(dir);
  EXPECT_EQ(label->text, GetParam().freePlay);
  window.PressKey("s");
  ASSERT_TRUE(NewScreenshot(window, shots)) << GameLog(dir);
  window.Click(*window.WaitFor("freePlayButton", true));
  EXPECT_TRUE(window.WaitFor("AdsRoot", false)) << "the panel hides after its link";

  // A panel opened over the main screen covers the entries: a touch where one lies reaches the
  // panel, and the rating panel stays shut once the other has closed.
  Window ui(window.display(), FindGameWindow(window.display(), window.game()), dir / "ui-tree.json");
  ASSERT_TRUE(ui.Click({"MainUI/", "/upgradeBtn"})) << GameLog(dir);
  ASSERT_TRUE(ui.WaitStill({"UpgradeUI/", "/titleText"})) << "the upgrade panel opened and settled\n" << GameLog(dir);
  // A touch where the entry lies, on purpose under the panel.
  ClickAt(window.display(), FindGameWindow(window.display(), window.game()), rateEntry->x, rateEntry->y);
  ASSERT_TRUE(ui.Click({"UpgradeUI/", "/btnClose"}));
  const auto closing = Clock::now() + kPatience;
  while (Clock::now() < closing && e2e::Find(dir / "ui-tree.json", {"UpgradeUI/", "/btnClose"}))
    std::this_thread::sleep_for(kPoll);
  EXPECT_FALSE(e2e::Find(dir / "ui-tree.json", {"RateUsPanel/", "/RateUsRoot"})) << "the covered entry took the touch";

  EXPECT_EQ(window.Links(), "https://www.taptap.cn/app/rovane\nmarket://details?id=org.rovane.starharbour\n");
  ASSERT_EQ(window.Screenshots().size(), 2U);
  for (const fs::path& shot : shots) {
    const std::string bytes = ReadWholeFile(shot).bytes.value_or("");
    EXPECT_EQ(bytes.substr(0, 4), "\x89PNG") << shot;
    EXPECT_EQ(shot.filename().string().rfind("rovaneTapTap_", 0), 0U) << shot;
  }
  EXPECT_EQ(CloseAndWait(window.display(), FindGameWindow(window.display(), window.game()), window.game()), 0)
      << GameLog(dir);
  // For the pictures in docs/screens: the rating panel, then the promotion panel.
  if (const char* keep = std::getenv("ROVANE_E2E_KEEP_SCREENSHOTS")) {
    const std::string prefix = std::string(keep) + "/" + GetParam().lang;
    fs::copy_file(shots[0], prefix + "_rate_us.png", fs::copy_options::overwrite_existing);
    fs::copy_file(shots[1], prefix + "_promotion.png", fs::copy_options::overwrite_existing);
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLinkPanelsTest,
                         ::testing::Values(LanguageCase{"English", "Rate us", "Tell us what you think", "Play free"},
                                           LanguageCase{"Chinese", "给我们评分", "留下你的宝贵意见", "免费玩"}),
                         [](const auto& info) { return std::string(info.param.lang); });

}  // namespace
}  // namespace rovane
