/*
 * Runs the engine frame by frame and checks when overlapping 2D colliders report entering and
 * leaving each other. Each object from Box carries a collider and a TriggerLog, and they all write
 * to one shared list, so a test moves objects, runs a frame and compares the list, often including
 * its order. Overlaps are found during Frame, while deactivating or destroying an object reports
 * its exits at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/TriggerLog.h"

namespace rovane {
namespace {

constexpr float kFrame = 0.1f;

class TriggerTest : public testing::Test {
 protected:
  // The position is local to the parent, so a box below other objects also moves and scales with
  // them. The side is the full width, which means a default box reaches 0.5 from its centre.
  GameObject& Box(const std::string& name, Vector3 position, float side = 1.0f, GameObject* parent = nullptr) {
    GameObject& object = runtime.activeScene().CreateObject(name, parent);
    object.transform().localPosition = position;
    object.AddComponent<BoxCollider2D>().size = {side, side, 0.0f};
    object.AddComponent<TriggerLog>(log);
    return object;
  }

  // Declared before the runtime so that it is destroyed after it: the TriggerLog components keep a
  // reference to this list.
  EventLog log;
  Runtime runtime;
};

TEST_F(TriggerTest, OverlapEntersOnceAndSeparationExitsForBothObjects) {
  GameObject& slot = Box("slot", {0.0f, 0.0f, 0.0f});
  GameObject& piece = Box("piece", {3.0f, 0.0f, 0.0f});
  runtime.Frame(kFrame);
  EXPECT_TRUE(log.empty());

  piece.SetPosition({0.5f, 0.5f, 0.0f});
  runtime.Frame(kFrame);
  // The second frame changes nothing, which shows that a lasting overlap is reported only once.
  runtime.Frame(kFrame);
  EXPECT_EQ(log, (EventLog{"piece enter slot", "slot enter piece"}));
  EXPECT_TRUE(runtime.physics2D().IsTouching(*slot.GetComponent<Collider2D>(), *piece.GetComponent<Collider2D>()));

  log.clear();
  piece.SetPosition({-3.0f, 0.0f, 0.0f});
  runtime.Frame(kFrame);
  EXPECT_EQ(log, (EventLog{"piece exit slot", "slot exit piece"}));
}

TEST_F(TriggerTest, TouchingEdgesDoNotOverlap) {
  Box("slot", {0.0f, 0.0f, 0.0f});
  // The centres are 1 apart and the half widths add up to 0.5 + 0.5 = 1, so the boxes share an
  // edge without overlapping.
  GameObject& piece = Box("piece", {1.0f, 0.0f, 0.0f});
  runtime.Frame(kFrame);
  piece.SetPosition({0.0f, 1.0f, 0.0f});
  runtime.Frame(kFrame);
  EXPECT_TRUE(log.empty());
  piece.SetPosition({0.0f, 0.999f, 0.0f});
  runtime.Frame(kFrame);
  // One overlapping pair gives two entries, one from each side.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TriggerTest, DestroyingOrDeactivatingAnObjectExitsItsPairsAtOnce) {
  Box("slot", {0.0f, 0.0f, 0.0f});
  GameObject& piece = Box("piece", {0.2f, 0.0f, 0.0f});
  GameObject& other = Box("other", {-0.2f, 0.0f, 0.0f});
  runtime.Frame(kFrame);
  // All three boxes overlap one another, at 0, 0.2 and -0.2, so the first frame has logged three
  // pairs that do not matter here.
  log.clear();

  other.SetActive(false);
  // No frame has run since SetActive, so the exits came from that call itself. Only the partners
  // report; the deactivated object writes nothing.
  EXPECT_EQ(log, (EventLog{"slot exit other", "piece exit other"}));
  log.clear();
  other.SetActive(true);
  runtime.Frame(kFrame);
  EXPECT_EQ(log, (EventLog{"other enter slot", "slot enter other", "other enter piece", "piece enter other"}));

  log.clear();
  runtime.Destroy(piece);
  EXPECT_EQ(log, (EventLog{"slot exit piece", "other exit piece"}));
  runtime.Frame(kFrame);
  // Still the two exits from Destroy: the frame after it must not report them again.
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(runtime.physics2D().ColliderCount(), 2u);
}

TEST_F(TriggerTest, MovingOrScalingAnAncestorMovesTheCollidersBelowIt) {
  Box("slot", {0.0f, 0.0f, 0.0f});
  GameObject& board = runtime.activeScene().CreateObject("board");
  board.transform().localPosition = {5.0f, 0.0f, 0.0f};
  GameObject& holder = runtime.activeScene().CreateObject("holder", &board);
  Box("piece", {0.0f, 0.0f, 0.0f}, 1.0f, &holder);
  runtime.Frame(kFrame);
  EXPECT_TRUE(log.empty());

  // The piece now spans 0.7 to 1.7 while the slot ends at 0.5, so there is still a gap.
  board.transform().localPosition = {1.2f, 0.0f, 0.0f};
  runtime.Frame(kFrame);
  EXPECT_TRUE(log.empty());
  // Twice as large, the piece reaches back to 0.2 and overlaps the slot's right half.
  board.transform().localScale = {2.0f, 2.0f, 1.0f};
  runtime.Frame(kFrame);
  EXPECT_EQ(log, (EventLog{"piece enter slot", "slot enter piece"}));

  log.clear();
  // Detaching keeps the local position, not the world one: the holder goes from 1.2 to 0 and loses
  // the board's scale of 2.
  holder.SetParent(nullptr);
  runtime.Frame(kFrame);
  EXPECT_EQ(log, (EventLog{}));  // at the origin now, still on the slot
  holder.transform().localPosition = {4.0f, 0.0f, 0.0f};
  runtime.Frame(kFrame);
  EXPECT_EQ(log, (EventLog{"piece exit slot", "slot exit piece"}));
}

TEST_F(TriggerTest, OffsetAndSizeAreScaledWithTheObject) {
  Box("slot", {0.0f, 0.0f, 0.0f});
  GameObject& piece = runtime.activeScene().CreateObject("piece");
  piece.transform().localPosition = {4.0f, 0.0f, 0.0f};
  piece.transform().localScale = {2.0f, 2.0f, 1.0f};
  auto& box = piece.AddComponent<BoxCollider2D>();
  box.offset = {-1.5f, 0.0f, 0.0f};  // world centre at 4 - 3 = 1, half width 0.4
  box.size = {0.4f, 0.4f, 0.0f};
  piece.AddComponent<TriggerLog>(log);
  runtime.Frame(kFrame);
  EXPECT_TRUE(log.empty());
  // The world centre is now 3.8 - 3 = 0.8, so the left edge moves from 0.6 to 0.4 and passes the
  // slot's edge at 0.5.
  piece.SetPosition({3.8f, 0.0f, 0.0f});
  runtime.Frame(kFrame);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TriggerTest, OnlyPairsOfDifferentObjectsWithATriggerReport) {
  GameObject& both = Box("both", {0.0f, 0.0f, 0.0f});
  // A second collider on the same object, with the same centre, must not pair with the first.
  both.AddComponent<BoxCollider2D>();
  GameObject& solidA = Box("solidA", {5.0f, 0.0f, 0.0f});
  GameObject& solidB = Box("solidB", {5.2f, 0.0f, 0.0f});
  // The two solids are only 0.2 apart and do overlap, but with neither being a trigger the pair
  // stays silent.
  solidA.GetComponent<Collider2D>()->isTrigger = false;
  solidB.GetComponent<Collider2D>()->isTrigger = false;
  runtime.Frame(kFrame);
  EXPECT_TRUE(log.empty());
}

// Frame order: the tween finishes its move, the trigger step reports it, LateUpdate sees it.
class LateWatcher : public Component {
 public:
  explicit LateWatcher(EventLog& log) : log_(log) {}
  void LateUpdate() override {
    // Writes one mark after a batch of events and nothing on an empty list, so the mark's place
    // shows when LateUpdate ran.
    if (!log_.empty() && log_.back() != "late") log_.push_back("late");
  }

 private:
  EventLog& log_;
};

TEST_F(TriggerTest, TheStepSeesTweenedAndDelayedMovesOfTheSameFrameBeforeLateUpdate) {
  GameObject& slot = Box("slot", {0.0f, 0.0f, 0.0f});
  GameObject& piece = Box("piece", {3.0f, 0.0f, 0.0f});
  GameObject& far = Box("far", {-3.0f, 3.0f, 0.0f});
  slot.AddComponent<LateWatcher>(log);
  runtime.Frame(kFrame);
  // The tween and the delayed call both take exactly one frame, so both moves land within the next
  // Frame.
  runtime.tweens().DoMove(piece, {0.0f, 0.0f, 0.0f}, kFrame);
  piece.GetComponent<TriggerLog>()->Invoke([&] { far.SetPosition({0.0f, 0.1f, 0.0f}); }, kFrame);
  runtime.Frame(kFrame);
  // The delayed call moved "far" before the tween landed "piece": each is compared in that order.
  EXPECT_EQ(log, (EventLog{"far enter slot", "slot enter far", "far enter piece", "piece enter far", "piece enter slot",
                           "slot enter piece", "late"}));
}

}  // namespace
}  // namespace rovane
