/*
 * Tests tweens through a whole Runtime: a tween is started on an object, frames are run by hand or
 * by a VirtualTimeDriver, and the object's state is read afterwards. Starting a tween writes
 * nothing; values change as frames pass, and the last write is exactly the end value. A tween's
 * end counts as an event for the runtime, which is how a fast run lands on it. Tweens belong to
 * their target, so killing by object or destroying the object ends them.
 */
#include "engine/tween/TweenManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/VectorNear.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/VirtualTimeDriver.h"

namespace rovane {
namespace {

// Has no behaviour of its own; it only gives a delayed call an owner.
class Passive : public Component {};

class FrameCounter : public Component {
 public:
  void Update() override { ++frames; }
  int frames = 0;
};

class TweenTest : public testing::Test {
 protected:
  TweenManager& tweens() { return runtime.tweens(); }

  Runtime runtime;
  // Must stay below runtime, whose scene creates and owns the object.
  GameObject& piece = runtime.activeScene().CreateObject("piece");
};

struct EaseCase {
  Ease ease;
  // Share of the way covered at half the duration; back eases go below 0 or above 1 here.
  float atMidpoint;
};

class EaseMidpointTest : public TweenTest, public testing::WithParamInterface<EaseCase> {};

// With OutBack the float reaches 10 + 10 * 1.0877 = 20.877 halfway, past its end, and with InBack
// 9.123, before its start. The second half must still bring both to the end value without any
// rounding error.
TEST_P(EaseMidpointTest, TweenValueHalfwayFollowsTheEase) {
  const EaseCase& c = GetParam();
  float value = -1.0f;
  tweens().DoFloat(piece, 10.0f, 20.0f, 1.0f, [&](float v) { value = v; }).SetEase(c.ease);
  tweens().DoMove(piece, {2.0f, -4.0f, 0.0f}, 1.0f).SetEase(c.ease);
  runtime.Frame(0.5f);
  EXPECT_NEAR(value, 10.0f + 10.0f * c.atMidpoint, 1e-4f);
  EXPECT_THAT(piece.position(), VectorNear(Vector3{2.0f * c.atMidpoint, -4.0f * c.atMidpoint, 0.0f}));
  runtime.Frame(0.5f);
  EXPECT_EQ(value, 20.0f);  // every ease lands exactly on the end value
  EXPECT_EQ(piece.position(), (Vector3{2.0f, -4.0f, 0.0f}));
}

// Back eases with overshoot s = 1.70158 at t = 0.5: InBack (s + 1) t^3 - s t^2, OutBack its mirror.
INSTANTIATE_TEST_SUITE_P(Eases, EaseMidpointTest,
                         testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::OutBack, 1.0876975f},
                                         EaseCase{Ease::InBack, -0.0876975f}));

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndClampsItsInput) {
  for (const Ease ease : {Ease::Linear, Ease::OutBack, Ease::InBack}) {
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f);
    // Input outside 0 to 1 must give the very result of the nearer end, so this compares exactly,
    // while the ends themselves may be off by rounding.
    EXPECT_EQ(Evaluate(ease, -1.0f), Evaluate(ease, 0.0f));
    EXPECT_EQ(Evaluate(ease, 2.0f), Evaluate(ease, 1.0f));
  }
}

TEST_F(TweenTest, CompletesExactlyAtItsEndTimeWhichAFastRunJumpsTo) {
  auto& counter = piece.AddComponent<FrameCounter>();
  auto& clock = runtime.activeScene().CreateObject("clock").AddComponent<Passive>();
  // Starts the clock away from zero, so that an end time measured from 0 instead of from the
  // tween's start would show.
  runtime.FrameAt(1.0);
  constexpr float kDuration = 0.2f;
  double completedAt = -1.0;
  double delayedCallAt = -1.0;
  Vector3 positionAtCompletion;
  tweens().DoMove(piece, {3.0f, 1.0f, 0.0f}, kDuration).OnComplete([&] {
    completedAt = runtime.time().time();
    positionAtCompletion = piece.position();
  });
  clock.Invoke([&] { delayedCallAt = runtime.time().time(); }, kDuration);
  // kDuration is a float widened to double, and the expected sums use that same value; a literal
  // 0.2 would differ in the last digits and break the exact comparisons.
  EXPECT_EQ(runtime.NextEventTime(), 1.0 + kDuration);

  const int framesBefore = counter.frames;
  VirtualTimeDriver(runtime).RunFastFor(10.0);
  // Same game time as a delayed call of the same length, with the target exactly in place.
  EXPECT_EQ(completedAt, 1.0 + kDuration);
  EXPECT_EQ(completedAt, delayedCallAt);
  EXPECT_EQ(positionAtCompletion, (Vector3{3.0f, 1.0f, 0.0f}));
  // Frames at 1.0 (the run's first), at the end of the tween and at 11.0: nothing in between.
  EXPECT_EQ(counter.frames - framesBefore, 3);
  EXPECT_EQ(tweens().ActiveCount(), 0u);
  EXPECT_EQ(runtime.NextEventTime(), std::nullopt);
}

TEST_F(TweenTest, KillLeavesTheValueWhereItIsUnlessAskedToComplete) {
  int completions = 0;
  TweenHandle kept = tweens().DoScale(piece, {3.0f, 3.0f, 3.0f}, 1.0f).OnComplete([&] { ++completions; });
  TweenHandle finished = tweens()
                             .DoFloat(piece, 0.0f, 8.0f, 1.0f, [&](float v) { piece.transform().localPosition.x = v; })
                             .OnComplete([&] { ++completions; });
  runtime.Frame(0.5f);

  kept.Kill();
  EXPECT_FALSE(kept.IsActive());
  // Halfway from scale 1 to 3 is 2, and the killed tween leaves it there.
  EXPECT_EQ(piece.transform().localScale, (Vector3{2.0f, 2.0f, 2.0f}));
  EXPECT_EQ(completions, 0);

  // Completing writes the end value and calls OnComplete within Kill itself, with no frame in
  // between.
  finished.Kill(true);
  EXPECT_EQ(piece.transform().localPosition.x, 8.0f);
  EXPECT_EQ(completions, 1);

  // Runs well past both original end times, to show that neither tween writes or completes again.
  runtime.Frame(1.0f);
  EXPECT_EQ(piece.transform().localScale, (Vector3{2.0f, 2.0f, 2.0f}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens().ActiveCount(), 0u);
  // Handles of ended tweens stay harmless.
  kept.SetEase(Ease::OutBack).OnComplete([&] { ++completions; }).Kill(true);
  // A default handle refers to no tween, and killing it does nothing.
  TweenHandle().Kill(true);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatObjectsTweensAndCompletesThemInEndOrder) {
  GameObject& other = runtime.activeScene().CreateObject("other");
  std::vector<int> order;
  tweens().DoMove(piece, {1.0f, 0.0f, 0.0f}, 2.0f).OnComplete([&] { order.push_back(2); });
  tweens().DoScale(piece, {2.0f, 2.0f, 1.0f}, 1.0f).OnComplete([&] { order.push_back(1); });
  tweens().DoMove(other, {5.0f, 0.0f, 0.0f}, 1.0f);
  // No frame has run yet, so both completions come from this call. The scale was started second
  // but ends at 1.0, before the move at 2.0, hence the order 1, 2.
  tweens().Kill(piece, true);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(piece.position(), (Vector3{1.0f, 0.0f, 0.0f}));
  EXPECT_EQ(tweens().ActiveCount(), 1u);
  runtime.Frame(0.5f);
  EXPECT_THAT(other.position(), VectorNear(Vector3{2.5f, 0.0f, 0.0f}));
}

TEST_F(TweenTest, TweensDieWithTheirObjectWithoutCompleting) {
  auto& renderer = piece.AddComponent<SpriteRenderer>();
  int calls = 0;
  tweens().DoColor(renderer, Color{0.0f, 0.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++calls; });
  tweens().DoFloat(piece, 0.0f, 1.0f, 1.0f, [&](float) { ++calls; });
  runtime.Frame(0.5f);
  EXPECT_FLOAT_EQ(renderer.color.a, 0.5f);
  // The float tween's setter also counts, and it ran during the live frame; only calls after the
  // destruction matter from here.
  calls = 0;
  runtime.Destroy(piece);
  // The tweens are gone as soon as Destroy returns, without waiting for a frame.
  EXPECT_EQ(tweens().ActiveCount(), 0u);
  EXPECT_EQ(runtime.NextEventTime(), std::nullopt);
  runtime.Frame(1.0f);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ACompletionMayChainTheNextTweenFromWhereTheFirstEnded) {
  std::vector<double> ends;
  tweens().DoMove(piece, {1.0f, 0.0f, 0.0f}, 0.25f).OnComplete([&] {
    ends.push_back(runtime.time().time());
    // Starts a tween while the manager is still finishing another. It begins at 0.25 from (1, 0,
    // 0), so it ends at 0.25 + 0.5 = 0.75.
    tweens().DoMove(piece, {1.0f, 2.0f, 0.0f}, 0.5f).OnComplete([&] { ends.push_back(runtime.time().time()); });
  });
  VirtualTimeDriver(runtime).RunFastFor(1.0);
  EXPECT_EQ(ends, (std::vector<double>{0.25, 0.75}));
  EXPECT_EQ(piece.position(), (Vector3{1.0f, 2.0f, 0.0f}));
}

// Starts a zero-length tween from inside a frame.
class InstantScaler : public Component {
 public:
  void Update() override {
    // Without this guard every update would start another tween.
    if (done) return;
    done = true;
    runtime().tweens().DoScale(gameObject(), {4.0f, 4.0f, 4.0f}, 0.0f);
  }
  bool done = false;
};

TEST_F(TweenTest, AZeroLengthTweenCompletesOnTheNextFrame) {
  int completions = 0;
  tweens().DoMove(piece, {9.0f, 0.0f, 0.0f}, 0.0f).OnComplete([&] { ++completions; });
  EXPECT_EQ(piece.position(), (Vector3{}));
  runtime.Frame(0.1f);
  EXPECT_EQ(piece.position(), (Vector3{9.0f, 0.0f, 0.0f}));
  EXPECT_EQ(completions, 1);

  // The first frame's Update starts the tween, but the scale stays 1 until the second frame: a
  // tween started during a frame does not complete in that same frame.
  piece.AddComponent<InstantScaler>();
  runtime.Frame(0.1f);
  EXPECT_EQ(piece.transform().localScale, (Vector3{1.0f, 1.0f, 1.0f}));
  runtime.Frame(0.1f);
  EXPECT_EQ(piece.transform().localScale, (Vector3{4.0f, 4.0f, 4.0f}));
}

TEST_F(TweenTest, TwoTweensOfOneKindBothRunAndTheLaterOneWritesLast) {
  TweenHandle first = tweens().DoMove(piece, {10.0f, 0.0f, 0.0f}, 1.0f);
  tweens().DoMove(piece, {0.0f, 10.0f, 0.0f}, 2.0f);
  runtime.Frame(0.5f);
  EXPECT_TRUE(first.IsActive());
  EXPECT_EQ(tweens().ActiveCount(), 2u);
  // The first tween alone would put x at 5. The second, a quarter through its 2 seconds, started
  // from the origin as well and writes the whole position after it, leaving (0, 2.5, 0).
  EXPECT_THAT(piece.position(), VectorNear(Vector3{0.0f, 2.5f, 0.0f}));
}

TEST_F(TweenTest, TweensWaitOutAPause) {
  float value = 0.0f;
  tweens().DoFloat(piece, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
  runtime.SetPaused(true);
  // Longer than the whole tween, so any paused time that counted would finish it; after the pause
  // only the 0.25 seconds show.
  runtime.Frame(5.0f);
  EXPECT_EQ(value, 0.0f);
  runtime.SetPaused(false);
  runtime.Frame(0.25f);
  EXPECT_FLOAT_EQ(value, 0.25f);
}

}  // namespace
}  // namespace rovane
