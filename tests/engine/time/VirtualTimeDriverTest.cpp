/*
 * Runs a Runtime on simulated time in the driver's two modes. RunFor advances in fixed steps and
 * presents each frame, while RunFastFor jumps from one pending event to the next and presents only
 * where it ends. Two small components record what happened: one keeps a delayed call pending so
 * that there are events to jump to, the other counts updates and notes when frames were presented.
 */
#include "engine/time/VirtualTimeDriver.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"

namespace rovane {
namespace {

// Re-arms itself every second, like the game's tick.
class Ticker : public Component {
 public:
  void Start() override { Tick(); }
  void Tick() {
    Invoke([this] { Tick(); }, 1.0f);
    ticks.push_back(runtime().time().time());
  }
  std::vector<double> ticks;
};

class FrameCounter : public Component {
 public:
  void Update() override { ++frames; }
  void OnPresent() override { presentedAt.push_back(runtime().time().time()); }
  int frames = 0;
  std::vector<double> presentedAt;
};

TEST(VirtualTimeDriverTest, FixedStepsAdvanceGameTimeByTheStep) {
  Runtime runtime;
  auto& counter = runtime.activeScene().CreateObject("c").AddComponent<FrameCounter>();
  VirtualTimeDriver driver(runtime, 0.25f);
  driver.RunFor(2.0);
  EXPECT_DOUBLE_EQ(runtime.time().time(), 2.0);
  // 2.0 seconds in steps of 0.25 make 8 frames.
  EXPECT_EQ(counter.frames, 8);
}

TEST(VirtualTimeDriverTest, FastRunJumpsFromEventToEventAndStopsAtTheEnd) {
  Runtime runtime;
  auto& ticker = runtime.activeScene().CreateObject("t").AddComponent<Ticker>();
  auto& counter = runtime.activeScene().CreateObject("c").AddComponent<FrameCounter>();
  VirtualTimeDriver driver(runtime);
  driver.RunFastFor(86400.0);
  EXPECT_DOUBLE_EQ(runtime.time().time(), 86400.0);
  // One tick comes from Start at time 0, then one for each second up to and including 86400.
  ASSERT_EQ(ticker.ticks.size(), 86401u);
  EXPECT_DOUBLE_EQ(ticker.ticks[1], 1.0);
  EXPECT_DOUBLE_EQ(ticker.ticks.back(), 86400.0);
  // About one frame per tick, with one to spare: the jump must not add frames between events.
  EXPECT_LE(counter.frames, 86402);
  EXPECT_EQ(counter.presentedAt, std::vector<double>{86400.0}) << "only where the jump ends is anything seen";
}

TEST(VirtualTimeDriverTest, FixedStepsPresentEveryFrame) {
  Runtime runtime;
  auto& counter = runtime.activeScene().CreateObject("c").AddComponent<FrameCounter>();
  VirtualTimeDriver(runtime, 0.5f).RunFor(2.0);
  // Steps of 0.5 are exact in binary, so the times can be compared without a tolerance.
  EXPECT_EQ(counter.presentedAt, (std::vector<double>{0.5, 1.0, 1.5, 2.0}));
}

TEST(VirtualTimeDriverTest, FastRunStopsWhenTheRunQuits) {
  Runtime runtime;
  auto& ticker = runtime.activeScene().CreateObject("t").AddComponent<Ticker>();
  // Falls between the ticks at 10 and 11, so the final clock shows that the run stopped at the
  // quit itself and not at the next tick.
  ticker.Invoke([&] { runtime.Quit(); }, 10.5f);
  VirtualTimeDriver driver(runtime);
  driver.RunFastFor(1000.0);
  EXPECT_DOUBLE_EQ(runtime.time().time(), 10.5);
}

}  // namespace
}  // namespace rovane
