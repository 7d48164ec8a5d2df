// The profile code in a real window under Xvfb, pressed where the UI tree says the buttons are: a
// played profile is exported from the settings panel, a game on a fresh data directory imports the
// file from its export box and plays it at once, and its board, gold and statistics are back while
// its own install keys stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "e2e/GameProcess.h"
#include "e2e/UiTreeWindow.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/store/SettingsStore.h"

namespace rovane {
namespace {

using namespace e2e;

constexpr const char* kBoard = "0-5|1-4|2-4|3-3|4-2|5-6|";

std::string Stored(const fs::path& dataDir, const std::string& key) {
  std::string error;
  auto store = SettingsStore::OpenFile(dataDir, error);
  EXPECT_TRUE(store) << error;
  return store ? store->GetString(key) : "";
}

TEST(WindowProfileCodeTest, ExportThenImportOnAFreshDataDirectoryBringsTheBoardAndGoldBack) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path from = FreshTestFolder("profile-from");
  const fs::path to = FreshTestFolder("profile-to");
  {
    const std::unique_ptr<SettingsStore> store = OpenSave(from);
    ASSERT_TRUE(store);
    store->SetString("rovGoldCount", "5M");
    store->SetInt("maxid", 6);
    store->SetString("slotEquInfo", kBoard);
    store->SetInt("statMerges", 41);
  }
  const XServer xvfb(from / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";
  const std::string& display = xvfb.display();

  {
    Process game(WindowedGameArgs(from), xvfb.Environment(), from / "game.log");
    const std::string id = FindGameWindow(display, game);
    ASSERT_FALSE(id.empty()) << "no window named Rovane\n" << GameLog(from);
    Window ui(display, id, from / "ui-tree.json");
    ASSERT_TRUE(ui.Click({"MainUI/", "/settingBtn"})) << GameLog(from);
    ASSERT_TRUE(ui.Click({"SettingUI/", "/exportBtn"})) << GameLog(from);
    UiTreeScreen screen(from / "ui-tree.json", game, std::chrono::seconds(20));
    ASSERT_TRUE(screen.WaitFor("codeText", "ExportUI/")) << GameLog(from);
    ASSERT_EQ(CloseAndWait(display, id, game), 0) << GameLog(from);
  }
  const std::optional<std::string> code = ReadWholeFile(from / "save" / "rovane-profile.txt").bytes;
  ASSERT_TRUE(code) << "the export wrote no file";
  // The fresh install finds the file where its own export box looks first.
  fs::copy_file(from / "save" / "rovane-profile.txt", to / "save" / "rovane-profile.txt");

  Process game(WindowedGameArgs(to), xvfb.Environment(), to / "game.log");
  const std::string id = FindGameWindow(display, game);
  ASSERT_FALSE(id.empty()) << "no window named Rovane\n" << GameLog(to);
  Window ui(display, id, to / "ui-tree.json");
  UiTreeScreen screen(to / "ui-tree.json", game, std::chrono::seconds(20));
  const std::optional<Widget> freshGold = screen.WaitFor("goldCountText", "MainUI/");
  ASSERT_TRUE(freshGold) << GameLog(to);
  EXPECT_EQ(freshGold->text, "50.00") << "a fresh profile";
  ASSERT_TRUE(ui.Click({"MainUI/", "/settingBtn"})) << GameLog(to);
  ASSERT_TRUE(ui.Click({"SettingUI/", "/importBtn"})) << GameLog(to);
  ASSERT_TRUE(ui.Click({"ExportUI/", "/importFileBtn"})) << GameLog(to);
  ASSERT_TRUE(ui.Click({"MessageBox", "/okButton"})) << GameLog(to);

  // The import ends the run and the next one plays the imported profile in the same window.
  bool back = false;
  for (const auto deadline = Clock::now() + kPatience; !back && Clock::now() < deadline && game.Running();) {
    const std::optional<Widget> gold = screen.Find("goldCountText", "MainUI/");
    back = gold && gold->active && gold->text == "5M";
    std::this_thread::sleep_for(kPoll);
  }
  EXPECT_TRUE(back) << "the imported gold is not on screen\n" << GameLog(to);
  ASSERT_EQ(CloseAndWait(display, id, game), 0) << GameLog(to);

  EXPECT_EQ(Stored(to / "save", "slotEquInfo").rfind(kBoard, 0), 0u) << Stored(to / "save", "slotEquInfo");
  const std::unique_ptr<SettingsStore> store = OpenSave(to);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("maxid"), 6);
  EXPECT_GE(store->GetInt("statMerges"), 41);
  EXPECT_NE(store->GetString("userTimeId"), Stored(from / "save", "userTimeId")) << "the install keeps its own";
  fs::remove_all(from);
  fs::remove_all(to);
}

}  // namespace
}  // namespace rovane
