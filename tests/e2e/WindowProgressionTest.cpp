// The progression panels in a real window under Xvfb, pressed with xdotool where the UI tree says
// their buttons are: an upgrade is bought, the next level entered, a socket opened and a rune put
// into it, a lucky box opened; the window is closed and the store holds each result.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "e2e/GameProcess.h"
#include "e2e/UiTreeWindow.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/store/SettingsStore.h"

namespace rovane {
namespace {

using namespace e2e;

TEST(WindowProgressionTest, UpgradeLevelSocketAndBoxEachReachTheStore) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path dir = FreshTestFolder("progression");
  {
    const std::unique_ptr<SettingsStore> store = OpenSave(dir);
    ASSERT_TRUE(store);
    store->SetString("rovGoldCount", "100M");
    store->SetString("rovDiamondCount", "100");
    store->SetInt("maxid", 10);  // the Weapon level is complete
    store->SetInt("runesCount1", 2);
  }
  const XServer xvfb(dir / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";
  GameWindow window(xvfb, dir);
  ASSERT_TRUE(window.shown()) << "no window named Rovane\n" << GameLog(dir);
  Window& ui = window.ui();

  // One level of the first upgrade.
  ASSERT_TRUE(ui.Click({"MainUI/", "/upgradeBtn"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"UpgradeUI/", "/row1/", "/upgradeBtn"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"UpgradeUI/", "/btnClose"}));
  // Into the Shield level.
  ASSERT_TRUE(ui.Click({"MainUI/", "/levelBtn"}));
  ASSERT_TRUE(ui.Click({"LevelUI/", "/levelSlot2/", "/levelBtn"}));
  // The last slot: a second socket for 25 diamonds, and a Profit rune into the first.
  ASSERT_TRUE(ui.Click({"/Slot#23"}));
  ASSERT_TRUE(ui.Click({"SlotUI/", "/upgradeBtn"})) << GameLog(dir);
  ASSERT_TRUE(ui.Click({"SlotUI/", "/socket1"}));
  ASSERT_TRUE(ui.Click({"RunesUI/", "/groupProfit/", "/item1"}));
  ASSERT_TRUE(ui.Click({"RunesInfoUI/", "/unassignBtn"}));
  ASSERT_TRUE(ui.Click({"SlotUI/", "/btnClose"}));
  // A Common box for 10 diamonds.
  ASSERT_TRUE(ui.Click({"MainUI/", "/boxBtn"}));
  ASSERT_TRUE(ui.Click({"BoxUI/", "/boxSlot1/", "/btn"}));
  ASSERT_TRUE(ui.Click({"OpenBoxUI/", "/okBtn"}));

  EXPECT_EQ(window.Close(), 0) << GameLog(dir);

  const std::unique_ptr<SettingsStore> store = OpenSave(dir);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("upgaradLevel1typeWeapon", 1), 2);
  EXPECT_EQ(store->GetInt("curEquipmentType", 0), 2);
  EXPECT_EQ(store->GetInt("slotRunesSlotCount23", 1), 2);
  EXPECT_EQ(store->GetInt("slot23index0", 0), 1);
  EXPECT_EQ(store->GetInt("todayBoxCount", 0), 1);
  int runes = 0;
  for (int id = 1; id <= 15; ++id) runes += store->GetInt("runesCount" + std::to_string(id), 0);
  EXPECT_EQ(runes, 2 - 1 + 6);                                  // one socketed, six from the box
  EXPECT_EQ(store->GetString("rovDiamondCount", ""), "65.00");  // 100 - 25 - 10
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rovane
