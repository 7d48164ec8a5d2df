/*
 * Checks how the event bus orders, compares and removes handlers, above all when handlers change
 * the registrations while a push is running. Listeners write each call into one list shared
 * through the fixture, so the order across objects can be compared as a whole. Each listener can
 * also carry an action that runs inside its first handler and calls back into the bus.
 */
#include "framework/event/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace rovane::DuloEvent {
namespace {

using Calls = std::vector<std::string>;
using Handler = EventManager::EventHandler;

// A handler target that notes each call as "<name>.<method>", and can run an action of the test's
// inside its first method.
struct Listener {
  Listener(Calls& calls, std::string name) : calls(calls), name(std::move(name)) {}
  void OnA(const std::any& /*sender*/, Event& /*e*/) {
    calls.push_back(name + ".A");
    // The call is noted before the action runs, so whatever a nested push records comes after it.
    if (action) action();
  }
  void OnB(const std::any& /*sender*/, Event& /*e*/) { calls.push_back(name + ".B"); }
  // Builds a new handler on each call, so unregistering with it works only if the bus compares the
  // object and method, not the handler instance.
  Handler A() { return Handler::Bind(*this, &Listener::OnA); }
  Handler B() { return Handler::Bind(*this, &Listener::OnB); }

  Calls& calls;
  std::string name;
  std::function<void()> action;
};

// A free function has no object to reach the list through, so the test points this at its list
// before the push and clears it at the end.
Calls* g_freeCalls = nullptr;
void FreeHandler(const std::any& /*sender*/, Event& e) { g_freeCalls->push_back("free:" + e.type); }

class EventManagerTest : public ::testing::Test {
 protected:
  // Returns a copy of the calls made by this push alone. Actions push through the bus directly, as
  // coming through here would wipe the notes of the outer push.
  Calls Push(const std::string& type) {
    calls_.clear();
    bus_.PushEvent(type);
    return calls_;
  }

  Runtime runtime_;
  EventManager& bus_ = EventManager::Instance();
  Calls calls_;
  Listener first_{calls_, "first"};
  Listener second_{calls_, "second"};
};

TEST_F(EventManagerTest, HandlersRunInRegistrationOrderWithTheSenderAndArguments) {
  std::vector<std::string> seen;
  struct Receiver {
    std::vector<std::string>& seen;
    // The casts throw if the sender, the argument or the object arrives as another type, so they
    // check types as well as values.
    void On(const std::any& sender, Event& e) {
      seen.push_back(e.type + " from " + std::any_cast<std::string>(sender) + " with " +
                     std::to_string(std::any_cast<int>(e.eventArgs.args.at(0))) + " and " +
                     std::any_cast<std::string>(e.obj));
    }
  } receiver{seen};
  bus_.Register("language_change", first_.A());
  bus_.Register("language_change", Handler::Bind(receiver, &Receiver::On));
  bus_.Register("language_change", second_.B());
  bus_.Register("language_change", first_.B());
  bus_.PushEvent("language_change", std::string("button"), {7});
  EXPECT_EQ(calls_, (Calls{"first.A", "second.B", "first.B"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"language_change from button with 7 and button"}));
  EXPECT_TRUE(Push("HYKB_LogicFinish").empty()) << "an event nobody registered for";
}

TEST_F(EventManagerTest, UnRegisterRemovesOnlyTheSameObjectAndMethod) {
  Listener unregistered{calls_, "unregistered"};
  struct Case {
    const char* label;
    Listener* target;
    // Picks which handler the case builds; together with target it gives the object and method to
    // unregister.
    Handler (Listener::*build)();
    Calls remaining;
  };
  const Case cases[] = {
      {"same object and method, built again", &first_, &Listener::A, {"second.A"}},
      {"same method, other object", &unregistered, &Listener::A, {"first.A", "second.A"}},
      {"same object, other method", &first_, &Listener::B, {"first.A", "second.A"}},
  };
  for (const Case& c : cases) {
    // The bus outlives each case, so the registrations left by the previous one have to go first.
    bus_.Release();
    bus_.Register("e", first_.A());
    bus_.Register("e", second_.A());
    bus_.UnRegister("e", (c.target->*c.build)());
    EXPECT_EQ(Push("e"), c.remaining) << c.label;
  }
}

TEST_F(EventManagerTest, UnRegisterTakesTheLastOfRepeatedRegistrations) {
  bus_.Register("e", first_.A());
  bus_.Register("e", second_.A());
  bus_.Register("e", first_.A());
  // From first, second, first the last entry goes, leaving first, second. Removing the earliest
  // match would leave second, first.
  bus_.UnRegister("e", first_.A());
  EXPECT_EQ(Push("e"), (Calls{"first.A", "second.A"}));
  bus_.UnRegister("e", first_.A());
  // Nothing matches any more, so this and the unknown event below must have no effect.
  bus_.UnRegister("e", first_.A());
  bus_.UnRegister("never registered", first_.A());
  EXPECT_EQ(Push("e"), (Calls{"second.A"}));
}

TEST_F(EventManagerTest, FreeFunctionsAreComparedByFunction) {
  g_freeCalls = &calls_;
  bus_.Register("e", Handler::Bind(&FreeHandler));
  bus_.Register("e", first_.A());
  EXPECT_EQ(Push("e"), (Calls{"free:e", "first.A"}));
  bus_.UnRegister("e", Handler::Bind(&FreeHandler));
  EXPECT_EQ(Push("e"), (Calls{"first.A"}));
  g_freeCalls = nullptr;
}

TEST_F(EventManagerTest, AHandlerMayUnregisterItselfAndOthersDuringAPush) {
  Listener third{calls_, "third"};
  // Removes the running handler and one not yet reached. The second listener must not be skipped,
  // and the third must not run even in this push.
  first_.action = [this, &third] {
    bus_.UnRegister("e", first_.A());
    bus_.UnRegister("e", third.A());
  };
  bus_.Register("e", first_.A());
  bus_.Register("e", second_.A());
  bus_.Register("e", third.A());
  EXPECT_EQ(Push("e"), (Calls{"first.A", "second.A"}));
  EXPECT_EQ(Push("e"), (Calls{"second.A"}));
}

TEST_F(EventManagerTest, AHandlerRegisteredDuringAPushRunsFromTheNextPush) {
  // Adds to the list while it is being walked; the new handler must wait for the next push.
  first_.action = [this] {
    bus_.Register("e", second_.B());
    first_.action = nullptr;
  };
  bus_.Register("e", first_.A());
  EXPECT_EQ(Push("e"), (Calls{"first.A"}));
  EXPECT_EQ(Push("e"), (Calls{"first.A", "second.B"}));
}

TEST_F(EventManagerTest, HandlersMayPushOtherEvents) {
  first_.action = [this] { bus_.PushEvent("inner"); };
  bus_.Register("outer", first_.A());
  bus_.Register("outer", second_.A());
  bus_.Register("inner", second_.B());
  // The inner push runs to its end inside the first outer handler, which puts second.B before
  // second.A.
  EXPECT_EQ(Push("outer"), (Calls{"first.A", "second.B", "second.A"}));
}

TEST_F(EventManagerTest, ReleaseRemovesEverythingEvenDuringAPush) {
  // The release drops second.A before its turn, and the handler registered straight after it still
  // waits for the next push.
  first_.action = [this] {
    bus_.Release();
    bus_.Register("e", second_.B());
  };
  bus_.Register("e", first_.A());
  bus_.Register("e", second_.A());
  bus_.Register("other", first_.B());
  EXPECT_EQ(Push("e"), (Calls{"first.A"}));
  EXPECT_EQ(Push("e"), (Calls{"second.B"})) << "only what was registered after the release";
  EXPECT_TRUE(Push("other").empty());
  bus_.Release();
  EXPECT_TRUE(Push("e").empty());
}

}  // namespace
}  // namespace rovane::DuloEvent
