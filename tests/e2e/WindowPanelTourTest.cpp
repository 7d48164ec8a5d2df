// The panels no other window test presses, in a real window under Xvfb through the UI tree: the
// guide and its second page, the level's information, a merge into a new piece and its panel, the
// settings' notation and statistics, a rebirth; and the thank-you letter standing in for an ad and
// paying what the ad would have. The window is closed and the store holds each result.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "e2e/GameProcess.h"
#include "e2e/UiTreeWindow.h"
#include "engine/store/SettingsStore.h"

namespace rovane {
namespace {

using namespace e2e;

TEST(WindowPanelTourTest, GuideLevelInfoNewPieceNotationStatisticsAndARebirthReachTheStore) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path dir = FreshTestFolder("tour");
  {
    const std::unique_ptr<SettingsStore> store = OpenSave(dir);
    ASSERT_TRUE(store);
    store->SetString("slotEquInfo", "0-5|1-5|");
    store->SetInt("maxid", 5);
    store->SetInt("hbmaxEquipId", 5);
    store->SetInt("prestigeCanGet", 7);  // enough stones for a rebirth
  }
  const XServer xvfb(dir / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";
  GameWindow window(xvfb, dir);
  ASSERT_TRUE(window.shown()) << "no window named Rovane\n" << GameLog(dir);
  Window& ui = window.ui();

  // Two level-5 pieces merge into the first level 6: the new piece's panel shows it.
  ASSERT_TRUE(ui.Drag({"/Slot#1"}, {"/Slot#0"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"NewEquipmentUI/", "/btnClose"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"MainUI/", "/guideBtn"}));
  ASSERT_TRUE(ui.Click({"GuideUI/", "/btn2"}));
  ASSERT_TRUE(ui.Click({"GuideUI/", "/btnClose"}));
  ASSERT_TRUE(ui.Click({"MainUI/", "/levelBtn"}));
  ASSERT_TRUE(ui.Click({"LevelUI/", "/infoBtn"}));
  ASSERT_TRUE(ui.Click({"LevelInfoUI/", "/btnClose"}));
  ASSERT_TRUE(ui.Click({"LevelUI/", "/btnClose"}));
  // Letters to scientific notation, then the statistics.
  ASSERT_TRUE(ui.Click({"MainUI/", "/settingBtn"}));
  ASSERT_TRUE(ui.Click({"SettingOptions/", "/notationBtn"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"SettingOptions/", "/statisticsBtn"}));
  ASSERT_TRUE(ui.Click({"StatisticsUI/", "/btnClose"}));
  ASSERT_TRUE(ui.Click({"SettingUI/", "/btnClose"}));
  // A rebirth, confirmed in its message box.
  ASSERT_TRUE(ui.Click({"MainUI/", "/prestigeBtn"}));
  ASSERT_TRUE(ui.Click({"PrestigeUI/", "/prestigeBtn"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"MessageBox", "/okButton"})) << GameLog(dir);
  ASSERT_TRUE(ui.WaitGone({"PrestigeUI/", "/prestigeBtn"})) << "the panel closes with the rebirth";

  EXPECT_EQ(window.Close(), 0) << GameLog(dir);
  const std::unique_ptr<SettingsStore> store = OpenSave(dir);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("statMerges", 0), 1);
  EXPECT_EQ(store->GetInt("numberNotation", 0), 1);
  EXPECT_EQ(store->GetInt("curPretigeCount", 0), 8) << "the seven stones stored and one for the new piece";
  EXPECT_EQ(store->GetInt("statRebirths", 0), 1);
  EXPECT_EQ(store->GetInt("maxid", 0), 1) << "a rebirth starts the first level again";
  fs::remove_all(dir);
}

TEST(WindowPanelTourTest, TheThankYouLetterStandsInForAnAdAndPaysWhatTheAdWould) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path dir = FreshTestFolder("letter");
  // The letter answers the first paid request instead of the third.
  const fs::path assets = AssetsWithSettings(dir, {{"ads", "thankShowAdCount", "0"}});
  ASSERT_FALSE(assets.empty()) << "the shipped settings lack a key the test sets";
  const XServer xvfb(dir / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";
  GameWindow window(xvfb, dir, {"--assets", assets.string()});
  ASSERT_TRUE(window.shown()) << "no window named Rovane\n" << GameLog(dir);
  Window& ui = window.ui();

  ASSERT_TRUE(ui.Click({"MainUI/", "/autoMergeBtn"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"MessageBox", "/okButton"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"ThanksUI/", "/getRewardBtn"})) << "no letter in place of the ad\n" << GameLog(dir);
  EXPECT_TRUE(ui.WaitGone({"ThanksUI/", "/getRewardBtn"})) << "the letter closes once it has paid";
  EXPECT_FALSE(Find(dir / "ui-tree.json", {"MainUI/", "/mergeLockImage"}).has_value()) << "merging is unlocked";

  EXPECT_EQ(window.Close(), 0) << GameLog(dir);
  const std::unique_ptr<SettingsStore> store = OpenSave(dir);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("clickMerge", 0), 1);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rovane
