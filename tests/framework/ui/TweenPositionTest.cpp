/*
 * Checks how a position tween moves its rectangle over time, and how a component that holds one
 * keeps it at its start until switched on. The fixture tweens x from 0 to 100 in one second, so a
 * quarter of a second is worth 25 units and positions can be read off directly. Time moves only
 * through RunFor or a virtual time driver, and finishes counts how often the tween reports its
 * end.
 */
#include "framework/ui/TweenPosition.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/time/VirtualTimeDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MessageAdsTweenUI.h"

namespace rovane {
namespace {

constexpr float kDuration = 1.0f;
constexpr float kDistance = 100.0f;

class TweenPositionTest : public ::testing::Test {
 protected:
  TweenPositionTest() : object(runtime.activeScene().CreateObject("Widget")) {
    rect = &object.AddComponent<RectTransform>();
    tween = &object.AddComponent<TweenPosition>();
    tween->to = Vector3{kDistance, 0, 0};
    tween->duration = kDuration;
    tween->onFinished.Subscribe([this] { ++finishes; });
  }
  void RunFor(double seconds) { VirtualTimeDriver(runtime).RunFastFor(seconds); }
  float X() const { return rect->anchoredPosition.x; }

  Runtime runtime;
  GameObject& object;
  RectTransform* rect = nullptr;
  TweenPosition* tween = nullptr;
  int finishes = 0;
};

TEST_F(TweenPositionTest, ASwitchedOffTweenHoldsAndThenGoesOnAtTheSameSpeed) {
  tween->ResetToBeginning();
  tween->PlayForward();
  RunFor(0.25);
  EXPECT_FLOAT_EQ(X(), 25.0f);
  // The second spent switched off must not count: x stays at 25, and the next half second takes it
  // to 75 instead of to the end.
  tween->SetEnabled(false);
  RunFor(1.0);
  EXPECT_FLOAT_EQ(X(), 25.0f);
  tween->SetEnabled(true);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(X(), 75.0f);
  EXPECT_EQ(finishes, 0);
  // A quarter of a second is left. The small extra keeps rounding in the summed frame times from
  // leaving the tween just short of its end.
  RunFor(0.25 + 1e-4);
  EXPECT_FLOAT_EQ(X(), kDistance);
  EXPECT_EQ(finishes, 1);
  // On reaching its end the tween switches itself off.
  EXPECT_FALSE(tween->enabled());
}

TEST_F(TweenPositionTest, AResetStartsOverFromTheBeginning) {
  tween->PlayForward();
  RunFor(0.5);
  tween->ResetToBeginning();
  EXPECT_FLOAT_EQ(X(), 0.0f);
  RunFor(1.0);
  // The reset also stops the tween that was playing, otherwise it would be at its end after this
  // second.
  EXPECT_FLOAT_EQ(X(), 0.0f) << "a reset tween stands still until played";
  EXPECT_EQ(finishes, 0);
}

TEST(MessageAdsTweenUITest, StandsAtItsStartUntilItsTweenIsSwitchedOn) {
  Runtime runtime;
  GameObject& object = runtime.activeScene().CreateObject("Ads");
  auto& rect = object.AddComponent<RectTransform>();
  auto& ads = object.AddComponent<MessageAdsTweenUI>();
  ads.rootRect = &rect;
  ads.adsBtn = &runtime.activeScene().CreateObject("AdsBtn", &object).AddComponent<Button>();
  ads.tweenPosition = &object.AddComponent<TweenPosition>();
  ads.fromPos = Vector3{-300, 50, 0};
  ads.toPos = Vector3{0, 50, 0};
  VirtualTimeDriver time(runtime);
  // Long enough for a tween that had wrongly started to show itself by moving.
  time.RunFastFor(2.0);
  EXPECT_EQ(rect.anchoredPosition, ads.fromPos);

  ads.tweenPosition->SetEnabled(true);
  time.RunFastFor(ads.tweenPosition->duration + 1e-4);
  EXPECT_EQ(rect.anchoredPosition, ads.toPos);
}

}  // namespace
}  // namespace rovane
