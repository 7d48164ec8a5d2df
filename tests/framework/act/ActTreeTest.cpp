#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/time/VirtualTimeDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/act/ActParallel.h"
#include "framework/act/ActSerial.h"
#include "framework/act/UIActColor.h"
#include "framework/act/UIActPosition.h"
#include "framework/act/UIActScale.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

// The two lengths are far enough apart for a check to fall between their ends: at 0.3 s a short
// child is over and a long one still runs.
constexpr float kShort = 0.2f;
constexpr float kLong = 0.5f;
// Carries a run just past an end or a delay, for example to 0.201 s for a 0.2 s tween, so that no
// check sits on the boundary itself.
constexpr double kSlack = 1e-3;

// A leaf that counts its starts and finishes when told, so trees can be checked step by step.
class ProbeAct : public Act {
 public:
  using Act::Act;
  // Counts real starts, not calls of BeginPlay: with a delay set, BeginPlay leaves the count at 0
  // until the delay has passed.
  void Play() override {
    Act::Play();
    ++plays;
  }
  int plays = 0;
};

class ActTreeTest : public ::testing::Test {
 protected:
  // The Image is there for the colour act, so one widget can serve scale, position and colour
  // tweens alike.
  RectTransform& Widget(const char* name) {
    GameObject& object = runtime.activeScene().CreateObject(name);
    object.AddComponent<Image>();
    return object.AddComponent<RectTransform>();
  }
  // The fixture keeps ownership. Each act sits behind its own unique_ptr, so references handed out
  // earlier, and the addresses given to parents, stay valid when the vector grows.
  UIActScale& Scale(float duration) {
    scales.push_back(std::make_unique<UIActScale>(runtime, Widget("w"), 0.0f, 1.0f, duration));
    return *scales.back();
  }
  void RunFor(double seconds) { VirtualTimeDriver(runtime).RunFastFor(seconds); }
  double Now() const { return runtime.time().time(); }
  // Every hooked act adds to the same counter, so a test hooks just the one whose finishes it
  // wants to count.
  void CountFinishes(Act& act) {
    act.SetFinishCallBack([this](Act&) {
      ++finishes;
      finishedAt = Now();
    });
  }

  // Declared before the acts in scales and so destroyed after them, since they are built on a
  // reference to it.
  Runtime runtime;
  std::vector<std::unique_ptr<UIActScale>> scales;
  int finishes = 0;
  // A negative start value cannot be mistaken for a finish at time 0.
  double finishedAt = -1.0;
};

TEST_F(ActTreeTest, ASerialActStartsEachChildAfterThePreviousAndFinishesOnce) {
  ActSerial serial(runtime);
  UIActScale& a = Scale(kShort);
  UIActScale& b = Scale(kShort);
  UIActScale& c = Scale(kShort);
  for (Act* act : {static_cast<Act*>(&a), static_cast<Act*>(&b), static_cast<Act*>(&c)}) serial.AddChildAct(act);
  CountFinishes(serial);

  serial.BeginPlay();
  EXPECT_NE(a.tween(), nullptr);
  EXPECT_EQ(b.tween(), nullptr) << "the second leaf waits for the first";
  // At 0.201 s the first leaf is over and the second has barely begun, so the third must still
  // have no tween.
  RunFor(kShort + kSlack);
  EXPECT_NE(b.tween(), nullptr);
  EXPECT_EQ(c.tween(), nullptr);
  RunFor(1.0);
  EXPECT_EQ(finishes, 1);
  // Three leaves of 0.2 s end at about 0.6 s; the tolerance leaves room for frame steps at the
  // handovers.
  EXPECT_NEAR(finishedAt, 3 * kShort, 0.1);
  EXPECT_FALSE(serial.IsPlaying());
}

TEST_F(ActTreeTest, AParallelActFinishesOnceWhenItsLongestChildDoes) {
  ActParallel parallel(runtime);
  parallel.AddChildAct(&Scale(kShort));
  parallel.AddChildAct(&Scale(kLong));
  CountFinishes(parallel);
  parallel.BeginPlay();
  RunFor(kShort + 0.1);
  EXPECT_EQ(finishes, 0);
  RunFor(1.0);
  EXPECT_EQ(finishes, 1);
  EXPECT_NEAR(finishedAt, kLong, 0.05);
}

TEST_F(ActTreeTest, ANestedTreeRunsAParallelPairThenALeaf) {
  ActSerial root(runtime);
  ActParallel pair(runtime);
  pair.AddChildAct(&Scale(kShort));
  pair.AddChildAct(&Scale(kLong));
  UIActScale& last = Scale(kShort);
  root.AddChildAct(&pair);
  root.AddChildAct(&last);
  CountFinishes(root);
  root.BeginPlay();
  // At 0.45 s the short half of the pair is long over, so a root that moved on at the first
  // finished child would already have started the last leaf.
  RunFor(kLong - 0.05);
  EXPECT_EQ(last.tween(), nullptr);
  RunFor(2.0);
  EXPECT_EQ(finishes, 1);
  EXPECT_NEAR(finishedAt, kLong + kShort, 0.1);
}

TEST_F(ActTreeTest, AReplayedParallelActFinishesAgain) {
  ActParallel parallel(runtime);
  parallel.AddChildAct(&Scale(kShort));
  CountFinishes(parallel);
  parallel.BeginPlay();
  RunFor(1.0);
  // The children are not added again: a second run must forget that they finished in the first.
  parallel.BeginPlay();
  RunFor(1.0);
  EXPECT_EQ(finishes, 2);
}

TEST_F(ActTreeTest, ADelayedLeafStartsOnceAfterItsDelayAndFinishesOnce) {
  ProbeAct probe(runtime);
  CountFinishes(probe);
  probe.SetDely(kLong);
  probe.BeginPlay();
  EXPECT_EQ(probe.plays, 0) << "a delay only schedules the start";
  RunFor(kLong + kSlack);
  EXPECT_EQ(probe.plays, 1);
  probe.Finish();
  // The repeated Finish must not reach the callback, or the count would be 2.
  probe.Finish();
  EXPECT_EQ(finishes, 1);
}

TEST_F(ActTreeTest, ReleasingMidWayCancelsThePendingStartAndSilencesTheTree) {
  ActSerial serial(runtime);
  ProbeAct first(runtime);
  ProbeAct delayed(runtime);
  delayed.SetDely(kLong);
  serial.AddChildAct(&first);
  serial.AddChildAct(&delayed);
  CountFinishes(serial);
  serial.BeginPlay();
  // Finishing the first child hands over to the delayed one, which at this point has only a
  // scheduled start.
  first.Finish();
  EXPECT_TRUE(delayed.HasPendingStart());
  serial.Release();
  EXPECT_FALSE(delayed.HasPendingStart());
  // One second runs well past the 0.5 s delay, so a start that survived the release would show up
  // in plays.
  RunFor(1.0);
  EXPECT_EQ(delayed.plays, 0);
  EXPECT_EQ(finishes, 0);
  EXPECT_TRUE(serial.Children().empty());
}

TEST_F(ActTreeTest, ASerialActIgnoresAFinishFromAChildThatIsNotRunning) {
  ActSerial serial(runtime);
  ProbeAct first(runtime);
  ProbeAct second(runtime);
  serial.AddChildAct(&first);
  serial.AddChildAct(&second);
  serial.BeginPlay();
  // The serial act is still at index 0, so this finish must neither advance it nor start anything;
  // the second child is started later as usual.
  second.Finish();
  EXPECT_EQ(serial.CurrentIndex(), 0U);
  EXPECT_EQ(second.plays, 0);
  first.Finish();
  EXPECT_EQ(second.plays, 1);
}

TEST_F(ActTreeTest, AChildRemovedFromAListIsNoLongerCountedByIt) {
  ActParallel parallel(runtime);
  ProbeAct first(runtime);
  ProbeAct second(runtime);
  ProbeAct removed(runtime);
  for (Act* act : {static_cast<Act*>(&first), static_cast<Act*>(&second), static_cast<Act*>(&removed)})
    parallel.AddChildAct(act);
  parallel.RemoveChildAct(&removed);
  CountFinishes(parallel);
  parallel.BeginPlay();
  first.Finish();
  removed.Finish();
  EXPECT_EQ(finishes, 0) << "the removed child's finish completed the list";
  second.Finish();
  EXPECT_EQ(finishes, 1);
}

// Children are not owned: one may finish after the list that held it has gone.
TEST_F(ActTreeTest, AChildThatOutlivesItsListFinishesSafely) {
  ProbeAct child(runtime);
  {
    ActSerial serial(runtime);
    serial.AddChildAct(&child);
    serial.BeginPlay();
    EXPECT_EQ(child.plays, 1);
  }
  child.Finish();
  EXPECT_TRUE(child.IsFinished());
}

TEST_F(ActTreeTest, ALeafThatFinishesAtOnceStillAdvancesASerialAct) {
  ActSerial serial(runtime);
  // With no duration the leaf may finish while the serial act is still starting it, so the advance
  // has to work from inside that start.
  UIActScale& instant = Scale(0.0f);
  UIActScale& after = Scale(kShort);
  serial.AddChildAct(&instant);
  serial.AddChildAct(&after);
  CountFinishes(serial);
  serial.BeginPlay();
  RunFor(1.0);
  EXPECT_EQ(finishes, 1);
}

TEST_F(ActTreeTest, StoppingAParallelActStopsOnlyTheUnfinishedChildrenAndReportsNothing) {
  ActParallel parallel(runtime);
  ProbeAct done(runtime);
  UIActScale& running = Scale(kLong);
  parallel.AddChildAct(&done);
  parallel.AddChildAct(&running);
  CountFinishes(parallel);
  parallel.BeginPlay();
  // Leaves one finished and one running child for Stop to find. The running child's tween is
  // disabled by it but not removed.
  done.Finish();
  parallel.Stop();
  ASSERT_NE(running.tween(), nullptr);
  EXPECT_FALSE(running.tween()->enabled());
  RunFor(1.0);
  EXPECT_EQ(finishes, 0);
  EXPECT_FALSE(parallel.IsPlaying());
}

TEST_F(ActTreeTest, ChangingChildrenWhilePlayingIsRefusedAndDuplicatesAreKeptOnce) {
  LogLines log;
  ActSerial serial(runtime);
  ProbeAct child(runtime);
  ProbeAct late(runtime);
  serial.AddChildAct(&child);
  serial.AddChildAct(&child);
  EXPECT_EQ(serial.Children().size(), 1U);
  serial.BeginPlay();
  serial.AddChildAct(&late);
  // Logged as a null node although the act is playing, so the null check comes before the playing
  // check. The duplicate added earlier logs nothing.
  serial.AddChildAct(static_cast<Act*>(nullptr));
  EXPECT_EQ(serial.Children().size(), 1U);
  EXPECT_EQ(log.errors, (std::vector<std::string>{"行为正在播放中，不能新增子节点", "行为节点为空"}));
}

TEST_F(ActTreeTest, LeafActsTweenScalePositionAndColourToTheirEnds) {
  RectTransform& widget = Widget("leaf");
  auto& image = *widget.gameObject().GetComponent<Image>();
  UIActScale scale(runtime, widget, 0.0f, 1.0f, kShort);
  UIActPosition move(runtime, widget, Vector3{}, Vector3{50, 20, 0}, kShort);
  UIActColor tint(runtime, image, Color{1, 1, 1, 1}, Color{1, 0, 0, 0.5f}, kShort);
  scale.BeginPlay();
  // The start value is applied by BeginPlay itself, before a frame has run.
  EXPECT_FLOAT_EQ(widget.gameObject().transform().localScale.x, 0.0f);
  move.BeginPlay();
  tint.BeginPlay();
  RunFor(1.0);
  EXPECT_FLOAT_EQ(widget.gameObject().transform().localScale.y, 1.0f);
  EXPECT_FLOAT_EQ(widget.anchoredPosition.x, 50.0f);
  EXPECT_FLOAT_EQ(widget.anchoredPosition.y, 20.0f);
  EXPECT_FLOAT_EQ(image.color.g, 0.0f);
  EXPECT_FLOAT_EQ(image.color.a, 0.5f);
  EXPECT_TRUE(scale.IsFinished());
}

TEST_F(ActTreeTest, ALoopingLeafNeverFinishes) {
  UIActScale& loop = Scale(kShort);
  loop.SetLoopStyle(LoopStyle::PingPong);
  CountFinishes(loop);
  loop.BeginPlay();
  // Two seconds cover ten lengths of the 0.2 s tween without a single finish.
  RunFor(2.0);
  EXPECT_EQ(finishes, 0);
  loop.Release();
  EXPECT_EQ(loop.tween(), nullptr);
}

}  // namespace
}  // namespace rovane
