/*
 * Pins down which handlers an event runs, and in what order, when handlers subscribe, unsubscribe
 * or invoke the event again while it is running. The handlers append to a list local to each test,
 * so a comparison of that list checks both the selection and the order.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rovane {
namespace {

using Calls = std::vector<std::string>;

TEST(EventTest, InvokesEveryHandlerInSubscriptionOrderWithTheArguments) {
  Event<int, const std::string&> event;
  Calls calls;
  event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
  event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
  event.Invoke(1, "x");
  EXPECT_EQ(calls, (Calls{"a1x", "b1x"}));
  EXPECT_EQ(event.size(), 2u);
}

TEST(EventTest, HandlersMayUnsubscribeThemselvesOrOthersWhileInvoked) {
  Event<> event;
  Calls calls;
  // The handlers capture these by reference and read them only when invoked, after Subscribe has
  // assigned the real handles.
  Event<>::Handle self = 0;
  Event<>::Handle later = 0;
  self = event.Subscribe([&] {
    calls.push_back("self");
    event.Unsubscribe(self);
    // The handler is still running: its captures must outlive the unsubscribe.
    calls.push_back("self after");
  });
  event.Subscribe([&] {
    calls.push_back("killer");
    event.Unsubscribe(later);
  });
  later = event.Subscribe([&] { calls.push_back("later"); });
  event.Invoke();
  EXPECT_EQ(calls, (Calls{"self", "self after", "killer"}));
  EXPECT_EQ(event.size(), 1u);

  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls, (Calls{"killer"}));
}

TEST(EventTest, AHandlerSubscribedDuringAnInvokeFirstRunsOnTheNext) {
  constexpr int kAdded = 64;  // enough for a vector to move its elements while the handler runs
  Event<> event;
  Calls calls;
  bool added = false;
  event.Subscribe([&] {
    calls.push_back("first");
    // Without this guard the second invoke would subscribe another 64 handlers and the final size
    // would be 129 instead of 65.
    if (!added) {
      for (int i = 0; i < kAdded; ++i) event.Subscribe([&] { calls.push_back("added"); });
      added = true;
    }
  });
  event.Invoke();
  EXPECT_EQ(calls, (Calls{"first"}));

  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls.size(), 1u + kAdded);
  EXPECT_EQ(event.size(), 1u + kAdded);
}

TEST(EventTest, AnUnsubscribeInsideANestedInvokeSkipsNoHandlerOfTheOuterOne) {
  Event<int> event;
  Calls calls;
  const Event<int>::Handle first = event.Subscribe([&](int depth) {
    // Only depth 0 nests another invoke, so the recursion stops at depth 1.
    if (depth == 0) event.Invoke(1);
  });
  event.Subscribe([&](int depth) {
    calls.push_back("b" + std::to_string(depth));
    if (depth == 1) event.Unsubscribe(first);
  });
  event.Subscribe([&](int depth) { calls.push_back("c" + std::to_string(depth)); });
  event.Invoke(0);
  // The nested run finishes first. Its b1 step removes the first handler while the outer run is
  // still inside it; if the later handlers moved down a place at once, the outer run would step
  // over b and b0 would be lost.
  EXPECT_EQ(calls, (Calls{"b1", "c1", "b0", "c0"}));
  event.Unsubscribe(first);  // a stale handle is ignored
  EXPECT_EQ(event.size(), 2u);
}

}  // namespace
}  // namespace rovane
