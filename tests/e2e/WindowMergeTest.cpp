// The real game in a real window under Xvfb, played with xdotool through what the UI tree says is
// on screen: two equal pieces are found by their slots' labels, one is dragged onto the other, the
// window is closed, and the saved board holds the merged piece.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "e2e/GameProcess.h"
#include "e2e/UiTreeWindow.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/ParseNumber.h"

namespace rovane {
namespace {

using namespace e2e;

struct Slot {
  std::string label;
  int x = 0;
  int y = 0;
  // What a press on the slot lands on instead of the board, if anything.
  std::optional<std::string> blocked;
};

// The slots on screen by index, with the id their label shows and their centre in window pixels.
std::map<int, Slot> SlotsOnScreen(const UiNodes& tree) {
  std::map<std::string, Slot> byPath;
  for (const UiNode& node : tree) {
    if (!node.active) continue;
    const auto slotAt = node.path.find("/Slot#");
    if (slotAt == std::string::npos) continue;
    const std::string slotPath = node.path.substr(0, node.path.find('/', slotAt + 1));
    Slot& slot = byPath[slotPath];
    if (node.path == slotPath) {
      slot.x = node.CentreX();
      slot.y = node.CentreY();
      slot.blocked = WhyNotPressable(tree, node);
    } else if (node.name == "StateText") {
      slot.label = node.text.value_or("");
    }
  }
  std::map<int, Slot> slots;
  for (const auto& [path, slot] : byPath) {
    const auto hash = path.rfind('#');
    const std::optional<int> index =
        hash == std::string::npos ? 0 : ParseNumber<int>(std::string_view(path).substr(hash + 1));
    if (index) slots[*index] = slot;
  }
  return slots;
}

bool Shows(const UiNodes& tree, std::string_view name) {
  for (const UiNode& node : tree) {
    if (node.name == name && node.active) return true;
  }
  return false;
}

// The pointer's place over a slot, for xdotool; a slot something covers fails the test naming it.
std::string At(const Slot& slot) {
  if (slot.blocked) ADD_FAILURE() << "cannot drag " << *slot.blocked;
  return std::to_string(slot.x) + " " + std::to_string(slot.y);
}

TEST(WindowMergeTest, DraggingOnePieceOntoItsEqualSavesTheMergedPiece) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path dir = FreshTestFolder("merge");
  {
    const std::unique_ptr<SettingsStore> store = OpenSave(dir);
    ASSERT_TRUE(store);
    store->SetString("slotEquInfo", "0-2|1-1|2-0|3-0|4-0|5-1|");
  }
  const XServer xvfb(dir / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";
  GameWindow window(xvfb, dir);
  ASSERT_TRUE(window.shown()) << "no window named Rovane\n" << GameLog(dir);
  const std::string& display = window.display();
  const std::string& id = window.id();
  Process& game = window.game();
  const fs::path tree = dir / "ui-tree.json";

  std::map<int, Slot> slots;
  const auto deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline && (slots.size() < 24 || slots[1].label != "1" || slots[5].label != "1")) {
    ASSERT_TRUE(game.Running()) << GameLog(dir);
    std::this_thread::sleep_for(kPoll);
    if (const std::optional<UiNodes> read = ReadUiTree(tree)) slots = SlotsOnScreen(*read);
  }
  ASSERT_EQ(slots.size(), 24u) << GameLog(dir);
  ASSERT_EQ(slots[1].label, "1");
  ASSERT_EQ(slots[5].label, "1");

  const std::string drag = "DISPLAY=" + display + " xdotool mousemove --window " + id + " " + At(slots[5]) +
                           " sleep 0.2 mousedown 1 sleep 0.2 mousemove --window " + id + " " + At(slots[1]) +
                           " sleep 0.2 mousemove --window " + id + " " + At(slots[1]) +
                           " sleep 0.2 mouseup 1 sleep 0.5";
  Shell(drag);
  EXPECT_EQ(window.Close(), 0) << GameLog(dir);

  const std::unique_ptr<SettingsStore> store = OpenSave(dir);
  ASSERT_TRUE(store);
  const std::string board = store->GetString("slotEquInfo", "");
  EXPECT_NE(board.find("|1-2|"), std::string::npos) << board;
  EXPECT_NE(board.find("|5-0|"), std::string::npos) << board;
  fs::remove_all(dir);
}

// A new player sees a hand drag between two equal pieces; holding one over the other lifts it over
// its shadow, marks the slot under it and sends the hand away; the merge ends the hint for good.
TEST(WindowMergeTest, AHeldPieceIsLiftedAndMarksItsTargetAndTheFirstMergeEndsTheHint) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path dir = FreshTestFolder("feel");
  {
    const std::unique_ptr<SettingsStore> store = OpenSave(dir);
    ASSERT_TRUE(store);
    store->SetString("slotEquInfo", "0-3|1-3|");
  }
  const XServer xvfb(dir / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";
  GameWindow window(xvfb, dir);
  ASSERT_TRUE(window.shown()) << "no window named Rovane\n" << GameLog(dir);
  const std::string& display = window.display();
  const std::string& id = window.id();
  Process& game = window.game();
  const fs::path tree = dir / "ui-tree.json";
  // Polls the tree until `seen` holds of it; the last tree read.
  const auto waitFor = [&](const auto& seen) {
    UiNodes last;
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
      if (!game.Running()) return last;
      if (std::optional<UiNodes> read = ReadUiTree(tree)) {
        last = std::move(*read);
        if (seen(last)) return last;
      }
      std::this_thread::sleep_for(kPoll);
    }
    return last;
  };

  UiNodes now = waitFor([](const UiNodes& t) {
    std::map<int, Slot> slots = SlotsOnScreen(t);
    return slots.size() == 24 && slots[0].label == "3" && slots[1].label == "3" && Shows(t, "HandPicture");
  });
  ASSERT_TRUE(Shows(now, "HandPicture")) << "no hint for a new player" << GameLog(dir);
  std::map<int, Slot> slots = SlotsOnScreen(now);
  const std::string xdotool = "DISPLAY=" + display + " xdotool ";
  Shell(xdotool + "mousemove --window " + id + " " + At(slots[0]) +
        " sleep 0.2 mousedown 1 sleep 0.2 mousemove --window " + id + " " + At(slots[1]) +
        " sleep 0.2 mousemove --window " + id + " " + At(slots[1]));

  now = waitFor(
      [](const UiNodes& t) { return Shows(t, "PieceShadow") && Shows(t, "SlotMark") && !Shows(t, "HandPicture"); });
  EXPECT_TRUE(Shows(now, "PieceShadow")) << GameLog(dir);
  EXPECT_TRUE(Shows(now, "SlotMark"));
  EXPECT_FALSE(Shows(now, "HandPicture")) << "the hand steps aside while a piece is held";
  EXPECT_EQ(SlotsOnScreen(now)[0].label, "") << "the slot a piece is lifted from shows no number";

  Shell(xdotool + "mouseup 1 sleep 0.5");
  now = waitFor([](const UiNodes& t) { return SlotsOnScreen(t)[1].label == "4" && !Shows(t, "SlotMark"); });
  EXPECT_EQ(SlotsOnScreen(now)[1].label, "4") << GameLog(dir);
  EXPECT_FALSE(Shows(now, "SlotMark"));
  EXPECT_FALSE(Shows(now, "PieceShadow"));
  EXPECT_FALSE(Shows(now, "HandPicture"));

  EXPECT_EQ(window.Close(), 0) << GameLog(dir);
  const std::unique_ptr<SettingsStore> store = OpenSave(dir);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("firstMergeHintDone"), 1);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rovane
