#include "engine/time/RealTimeDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Runtime.h"

namespace rovane {
namespace {

class FrameCounter : public Component {
 public:
  void Update() override { ++frames; }
  int frames = 0;
};

// A caller that paces the frames itself (the browser) steps the same frames the driver's own loop runs.
TEST(RealTimeDriverTest, EachStepRunsOneFrameBetweenPumpingAndShowing) {
  Runtime runtime;
  auto& counter = runtime.activeScene().CreateObject("c").AddComponent<FrameCounter>();
  int pumped = 0;
  int shown = 0;
  bool open = true;
  RealTimeDriver driver(
      runtime,
      [&] {
        ++pumped;
        return open;
      },
      [&] { ++shown; });

  EXPECT_TRUE(driver.Step());
  EXPECT_TRUE(driver.Step());
  EXPECT_EQ(counter.frames, 2);
  EXPECT_EQ(pumped, 2);
  EXPECT_EQ(shown, 2);

  // The pump now refuses, so the step must end without a frame and without showing anything.
  open = false;
  EXPECT_FALSE(driver.Step()) << "the window closed";
  EXPECT_EQ(counter.frames, 2);
  EXPECT_EQ(shown, 2);
}

TEST(RealTimeDriverTest, AStepReachingTheEndOfALimitedRunEndsItThere) {
  Runtime runtime;
  RealTimeDriver driver(runtime, [] { return true; });
  // The limit equals the current time, 0.0, so the run is already at its end and the clock must
  // not move.
  EXPECT_FALSE(driver.Step(runtime.time().time()));
  EXPECT_EQ(runtime.time().time(), 0.0);
}

// A box that only lets the player quit holds the game's clock; a run of limited length ends all the same.
TEST(RealTimeDriverTest, ALimitedRunEndsWhileTheGameIsHeld) {
  Runtime runtime;
  runtime.time().SetHeld(true);
  RealTimeDriver driver(runtime, [] { return true; });
  constexpr double kRunSeconds = 0.05;
  constexpr int kMostSteps = 400;  // 2 s of 5 ms steps, far more than the run's length
  int steps = 0;
  while (steps < kMostSteps && driver.Step(kRunSeconds)) {
    ++steps;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_LT(steps, kMostSteps) << "the held run never ended";
  EXPECT_EQ(runtime.time().time(), 0.0) << "the held game's clock moved";
}

TEST(RealTimeDriverTest, NoStepRunsOnceTheGameQuit) {
  Runtime runtime;
  auto& counter = runtime.activeScene().CreateObject("c").AddComponent<FrameCounter>();
  RealTimeDriver driver(runtime, [] { return true; });
  runtime.Quit();
  EXPECT_FALSE(driver.Step());
  EXPECT_EQ(counter.frames, 0);
}

}  // namespace
}  // namespace rovane
