/*
 * Drives drags through the runtime's pointer and checks them against one log that mixes drag
 * events with trigger events, so their relative order is tested too. Tests give points in world
 * units, which the camera turns into the screen points the pointer takes. Pointer calls move the
 * piece and raise drag events at once, while trigger enter and exit lines appear only when a frame
 * runs.
 */
#include "engine/input/DragDrop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/VectorNear.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/TriggerLog.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace rovane {
namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr float kPieceSide = 0.5f;

// Two slots side by side under a main camera at the origin, a draggable piece on the left one.
class DragDropTest : public testing::Test {
 protected:
  DragDropTest() {
    camera.isMain = true;
    piece.transform().localPosition = {-1.0f, 0.0f, 0.0f};
    piece.AddComponent<BoxCollider2D>().size = {kPieceSide, kPieceSide, 0.0f};
    piece.AddComponent<TriggerLog>(log);
    drag = &piece.AddComponent<DragDrop>();
    Record(*drag, "");
  }

  // Called from the member initializers below, so it may use only members declared before the
  // slots. That is why log and runtime come first; log also precedes runtime so that it is
  // destroyed after it.
  GameObject& Slot(const std::string& name, float x) {
    GameObject& slot = runtime.activeScene().CreateObject(name);
    slot.transform().localPosition = {x, 0.0f, 0.0f};
    slot.AddComponent<BoxCollider2D>();
    slot.AddComponent<TriggerLog>(log);
    return slot;
  }

  // The tag is captured by copy because the handlers run long after this call has returned.
  void Record(DragDrop& target, const std::string& tag) {
    target.onDragStarted.Subscribe([this, tag] { log.push_back(tag + "started"); });
    target.onDragUpdated.Subscribe([this, tag] { log.push_back(tag + "updated"); });
    target.onDragEnded.Subscribe([this, tag] { log.push_back(tag + "ended"); });
  }

  Vector3 Screen(float worldX, float worldY) const { return camera.WorldToScreenPoint({worldX, worldY, 0.0f}); }
  void Down(float x, float y) { runtime.pointer().Down(Screen(x, y).x, Screen(x, y).y); }
  void Move(float x, float y) { runtime.pointer().Move(Screen(x, y).x, Screen(x, y).y); }
  void Up(float x, float y) { runtime.pointer().Up(Screen(x, y).x, Screen(x, y).y); }

  EventLog log;
  Runtime runtime;
  Camera& camera = runtime.activeScene().CreateObject("camera").AddComponent<Camera>();
  GameObject& slotA = Slot("slotA", -1.0f);
  GameObject& slotB = Slot("slotB", 1.0f);
  GameObject& piece = runtime.activeScene().CreateObject("piece");
  DragDrop* drag = nullptr;
};

TEST_F(DragDropTest, AFullDragCarriesThePieceIntoTheOtherSlotKeepingTheGrabOffset) {
  // The first frame reports the overlap the piece starts with. Clearing the log afterwards leaves
  // only what the drag causes.
  runtime.Frame(kFrame);
  ASSERT_EQ(log, (EventLog{"slotA enter piece", "piece enter slotA"}));
  log.clear();

  Down(-0.9f, 0.1f);  // grabbed 0.1 right of and above its centre
  EXPECT_TRUE(drag->dragging());
  Move(0.0f, 0.1f);
  runtime.Frame(kFrame);
  // The grab offset of (0.1, 0.1) is taken off the pointer's (0, 0.1). The piece now spans x from
  // -0.35 to 0.15, between the slots, so its exit is logged a frame before the next enter.
  EXPECT_THAT(piece.position(), VectorNear(Vector3{-0.1f, 0.0f, 0.0f}));
  Move(1.1f, 0.1f);
  runtime.Frame(kFrame);
  Up(1.1f, 0.1f);  // released where the last move left it: no further move
  runtime.Frame(kFrame);

  EXPECT_EQ(log, (EventLog{"started", "updated", "piece exit slotA", "slotA exit piece", "updated", "piece enter slotB",
                           "slotB enter piece", "ended"}));
  EXPECT_THAT(piece.position(), VectorNear(Vector3{1.0f, 0.0f, 0.0f}));
  EXPECT_FALSE(drag->dragging());
}

TEST_F(DragDropTest, AReleaseElsewhereIsALastMoveBeforeTheEnd) {
  Down(-1.0f, 0.0f);
  // No Move precedes this, so the release itself must carry the piece up before the drag ends.
  Up(-1.0f, 2.0f);
  EXPECT_EQ(log, (EventLog{"started", "updated", "ended"}));
  EXPECT_THAT(piece.position(), VectorNear(Vector3{-1.0f, 2.0f, 0.0f}));
  // Moves after the release drag nothing.
  Move(2.0f, 2.0f);
  EXPECT_THAT(piece.position(), VectorNear(Vector3{-1.0f, 2.0f, 0.0f}));
}

TEST_F(DragDropTest, APressHitsTheHighestSortingOrderThenTheLastCreated) {
  // Stacks another draggable on the spot where the piece already lies, so one press has several
  // candidates.
  const auto draggable = [&](const std::string& name, int order) -> DragDrop& {
    GameObject& object = runtime.activeScene().CreateObject(name);
    object.transform().localPosition = {-1.0f, 0.0f, 0.0f};
    object.AddComponent<BoxCollider2D>();
    object.AddComponent<SpriteRenderer>().sortingOrder = order;
    DragDrop& target = object.AddComponent<DragDrop>();
    Record(target, name + " ");
    return target;
  };
  draggable("low", -1);
  DragDrop& older = draggable("older", 2);
  DragDrop& newer = draggable("newer", 2);
  draggable("below", 1);

  Down(-1.0f, 0.0f);
  // Released at the press point, so no "updated" line is logged.
  Up(-1.0f, 0.0f);
  newer.gameObject().SetActive(false);
  Down(-1.0f, 0.0f);
  EXPECT_TRUE(older.dragging());
  // newer and older tie at order 2 and the later one wins; below was created last but has the
  // lower order. Once newer is inactive, the press falls to older.
  EXPECT_EQ(log, (EventLog{"newer started", "newer ended", "older started"}));
}

TEST_F(DragDropTest, NothingIsHitOffItsColliderOrWithoutAMainCamera) {
  // The box reaches 0.5 / 2 = 0.25 above the centre, short of 0.3.
  Down(-1.0f, 0.3f);  // just above the piece's box
  EXPECT_FALSE(drag->dragging());
  camera.isMain = false;
  // This point is the piece's centre and would hit; Screen still converts through the same camera,
  // so only the lack of a main camera explains the miss.
  Down(-1.0f, 0.0f);
  EXPECT_FALSE(drag->dragging());
  EXPECT_TRUE(log.empty());
}

TEST_F(DragDropTest, DestroyingTheDraggedObjectEndsTheDragWithoutEvents) {
  Down(-1.0f, 0.0f);
  runtime.Destroy(piece);
  // The move and release come before the next frame, so the drag has to let go as soon as the
  // object is destroyed.
  Move(1.0f, 0.0f);
  Up(1.0f, 0.0f);
  runtime.Frame(kFrame);
  // No frame ran before the destruction, so the piece had entered no slot and there is no exit to
  // log.
  EXPECT_EQ(log, (EventLog{"started"}));
}

}  // namespace
}  // namespace rovane
