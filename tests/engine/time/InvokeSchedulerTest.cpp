#include "engine/time/InvokeScheduler.h"

#include <gtest/gtest.h>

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
    scheduler.Cancel(&first);
    // Scheduled after the cancel: may take the place of a dropped call.
    scheduler.Schedule(&second, 1.5, [&] { ran.push_back(3); });
    ran.push_back(1);
  });
  scheduler.Schedule(&first, 2.0, [&] { ran.push_back(99); });
  scheduler.Schedule(&second, 2.0, [&] { ran.push_back(4); });
  scheduler.RunDue(1.0);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_FALSE(scheduler.HasPending(&first));
  EXPECT_TRUE(scheduler.HasPending(&second));
  scheduler.RunDue(5.0);
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(scheduler.PendingCount(), 0u);
  EXPECT_EQ(scheduler.NextDueTime(), std::nullopt);
}

}  // namespace
}  // namespace rovane
