/*
 * Drives InvokeScheduler directly with made-up times: calls are queued for an owning Component,
 * and RunDue(t) runs those due at or before t. The calls append to a vector, so the order they ran
 * in can be compared as a whole. Several of them schedule or cancel from inside a running call,
 * when the scheduler's queue changes under its own loop.
 */
#include "engine/time/InvokeScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"

namespace rovane {
namespace {

TEST(InvokeSchedulerTest, RunsCallsByDueTimeThenSchedulingOrderIncludingThoseTheyScheduleForNow) {
  InvokeScheduler scheduler;
  Component owner;
  std::vector<int> ran;
  scheduler.Schedule(&owner, 2.0, [&] { ran.push_back(3); });
  scheduler.Schedule(&owner, 1.0, [&] {
    ran.push_back(1);
    // Due at the very time being run, so it still runs in this RunDue, ahead of the call for 2.0
    // that was scheduled earlier. The call for 3.0 stays pending.
    scheduler.Schedule(&owner, 1.0, [&] { ran.push_back(2); });
    scheduler.Schedule(&owner, 3.0, [&] { ran.push_back(4); });
  });
  scheduler.RunDue(2.0);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(scheduler.NextDueTime(), 3.0);
  EXPECT_EQ(scheduler.PendingCount(), 1u);
}

TEST(InvokeSchedulerTest, ACallThatCancelsItsOwnerFinishesAndLaterCallsRunTheirOwnWork) {
  InvokeScheduler scheduler;
  Component first;
  Component second;
  std::vector<int> ran;
  scheduler.Schedule(&first, 1.0, [&] {
    // This drops the pending 99 of the same owner, but the running call must stay intact, since it
    // goes on using its captures below.
    scheduler.Cancel(&first);
    // Scheduled after the cancel: may take the place of a dropped call.
    scheduler.Schedule(&second, 1.5, [&] { ran.push_back(3); });
    ran.push_back(1);
  });
  scheduler.Schedule(&first, 2.0, [&] { ran.push_back(99); });
  scheduler.Schedule(&second, 2.0, [&] { ran.push_back(4); });
  // The call for 1.5 was added during this run but is not yet due, so only 1 is recorded.
  scheduler.RunDue(1.0);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_FALSE(scheduler.HasPending(&first));
  EXPECT_TRUE(scheduler.HasPending(&second));
  scheduler.RunDue(5.0);
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(scheduler.PendingCount(), 0u);
  EXPECT_EQ(scheduler.NextDueTime(), std::nullopt);
}

TEST(InvokeSchedulerTest, CallsScheduledInAnyOrderRunAsASortOfWhatWasAskedSaysWithACancelHalfWay) {
  InvokeScheduler scheduler;
  Component kept;
  Component cancelled;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> quarter(0, 40);  // many calls share a due time
  std::vector<std::tuple<double, int, const Component*>> asked;
  std::vector<int> ran;
  for (int i = 0; i < 500; ++i) {
    Component& owner = i % 3 == 0 ? cancelled : kept;
    // Quarters are exact in binary, so equal due times compare equal and the tie falls to
    // scheduling order.
    const double due = quarter(random) * 0.25;
    asked.emplace_back(due, i, &owner);
    scheduler.Schedule(&owner, due, [&ran, i] { ran.push_back(i); });
  }
  constexpr double kCancelAt = 5.0;
  scheduler.RunDue(kCancelAt);
  scheduler.Cancel(&cancelled);
  scheduler.RunDue(100.0);

  // Sorts by due time, then by i. As i is unique, the owner pointers never decide the order.
  std::sort(asked.begin(), asked.end());
  std::vector<int> expected;
  for (const auto& [due, order, owner] : asked) {
    // Calls due at exactly 5.0 ran before the cancel, so they count for both owners; later ones
    // count only for kept.
    if (due <= kCancelAt || owner == &kept) expected.push_back(order);
  }
  EXPECT_EQ(ran, expected);
  EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST(InvokeSchedulerTest, CallsThatRepeatKeepTheirOwnTimesAmongEachOther) {
  InvokeScheduler scheduler;
  Component owner;
  constexpr int kRepeaters = 24;
  constexpr double kEnd = 300.0;
  std::vector<std::vector<double>> ranAt(kRepeaters);
  // Sized up front and not resized, because the scheduled calls reach back into it by reference.
  std::vector<std::function<void(double)>> arm(kRepeaters);
  double now = 0.0;
  for (int i = 0; i < kRepeaters; ++i) {
    arm[i] = [&, i](double due) {
      scheduler.Schedule(&owner, due, [&, i, due] {
        ranAt[i].push_back(now);
        // Re-arms from the due time, not from now; otherwise the lateness of each frame would add
        // up over the 300 seconds.
        arm[i](due + 1.0);
      });
    };
    arm[i](0.1 + i * 0.04);
  }
  // Frames at every hundredth of a second, as a window's would fall between the calls.
  for (int frame = 0; frame <= static_cast<int>(kEnd * 100); ++frame) {
    now = frame / 100.0;
    scheduler.RunDue(now);
  }
  for (int i = 0; i < kRepeaters; ++i) {
    const double first = 0.1 + i * 0.04;
    // Repeater 0 starts at 0.1 and runs 299 + 1 = 300 times; repeater 23 starts at 1.02 and runs
    // 298 + 1 = 299 times.
    ASSERT_EQ(ranAt[i].size(), static_cast<std::size_t>(kEnd - first) + 1) << "repeater " << i;
    // A call runs on the first frame at or after its due time, up to 0.01 late; the rest of the
    // tolerance is for rounding.
    for (std::size_t k = 0; k < ranAt[i].size(); ++k) EXPECT_NEAR(ranAt[i][k], first + k, 0.011) << i << " " << k;
  }
  EXPECT_EQ(scheduler.PendingCount(), static_cast<std::size_t>(kRepeaters));
}

}  // namespace
}  // namespace rovane
