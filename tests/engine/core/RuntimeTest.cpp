/*
 * Steps a runtime frame by frame and checks when component hooks, delayed calls, scene loads and
 * singleton lookups take effect. Recording components write tagged lines to a log owned by the
 * test, and comparing the whole log makes an extra hook fail as surely as a missing one. Frame
 * receives the elapsed seconds, so the tests choose exactly how far game time moves. The singleton
 * tests each build a Runtime before asking for an instance.
 */
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Singleton.h"

namespace rovane {
namespace {

// Records every hook it receives, tagged with its own name.
class Recorder : public Component {
 public:
  // The log is held by reference and written as late as OnDestroy, so it must outlive the
  // component.
  Recorder(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override { Add("Update"); }
  void LateUpdate() override { Add("LateUpdate"); }
  void OnPresent() override { Add("Present"); }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Add(paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool focused) override { Add(focused ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Add("Quit"); }

 private:
  void Add(const std::string& hook) { log_.push_back(tag_ + ":" + hook); }
  std::vector<std::string>& log_;
  std::string tag_;
};

// Overrides no hooks; it serves tests that only need a component to schedule calls on.
class Passive : public Component {};

using Log = std::vector<std::string>;

TEST(RuntimeTest, RunsLifeCycleHooksInOrderAndNeverAfterDestroy) {
  Log log;  // outlives the runtime, whose teardown still calls OnDestroy
  Runtime runtime;
  GameObject& object = runtime.activeScene().CreateObject("a");
  object.AddComponent<Recorder>(log, "a");
  // The object is active, so Awake and OnEnable have run by the time AddComponent returns, while
  // Start waits for the first frame.
  EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));

  runtime.Frame(0.1f);
  runtime.Frame(0.1f);
  EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Present", "a:Update",
                      "a:LateUpdate", "a:Present"}));

  log.clear();
  runtime.Destroy(object);
  runtime.Frame(0.1f);
  runtime.SetFocus(true);
  // Neither the frame nor the focus change reaches the destroyed component.
  EXPECT_EQ(log, (Log{"a:OnDisable", "a:OnDestroy"}));
}

TEST(RuntimeTest, InactiveParentHoldsBackChildrenUntilActivated) {
  Log log;
  Runtime runtime;
  GameObject& parent = runtime.activeScene().CreateObject("parent");
  // This must come before the child gets its component: under an active parent, Awake would run at
  // once in AddComponent.
  parent.SetActive(false);
  GameObject& child = runtime.activeScene().CreateObject("child", &parent);
  child.AddComponent<Recorder>(log, "child");
  runtime.Frame(0.1f);
  EXPECT_TRUE(log.empty());
  // The child itself was never deactivated; Find passes over it because of its parent.
  EXPECT_EQ(runtime.Find("child"), nullptr);

  parent.SetActive(true);
  runtime.Frame(0.1f);
  EXPECT_EQ(log,
            (Log{"child:Awake", "child:OnEnable", "child:Start", "child:Update", "child:LateUpdate", "child:Present"}));
  EXPECT_EQ(runtime.Find("child"), &child);

  log.clear();
  parent.SetActive(false);
  runtime.Frame(0.1f);
  EXPECT_EQ(log, (Log{"child:OnDisable"}));
}

TEST(RuntimeTest, InvokeRunsOnGameTimeAndCancelDropsEveryPendingCall) {
  Runtime runtime;
  auto& c = runtime.activeScene().CreateObject("a").AddComponent<Passive>();
  std::vector<int> ran;
  c.Invoke([&] { ran.push_back(1); }, 1.0f);
  c.Invoke([&] { ran.push_back(2); }, 1.0f);
  c.Invoke([&] { ran.push_back(3); }, 2.0f);
  // Two steps of 0.5 add up to exactly 1.0 in binary floating point, so the calls come due on the
  // second frame, not one later.
  runtime.Frame(0.5f);
  EXPECT_TRUE(ran.empty());
  runtime.Frame(0.5f);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));  // same due time: scheduling order
  EXPECT_TRUE(c.IsInvoking());
  c.CancelInvoke();
  EXPECT_FALSE(c.IsInvoking());
  // Game time goes from 1.0 to 6.0, well past the 2.0 at which the third call was due.
  runtime.Frame(5.0f);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(RuntimeTest, PausedApplicationStopsGameTimeAndDelayedCalls) {
  Log log;
  Runtime runtime;
  auto& c = runtime.activeScene().CreateObject("a").AddComponent<Recorder>(log, "a");
  int ran = 0;
  c.Invoke([&] { ++ran; }, 1.0f);
  runtime.SetPaused(true);
  // Ten seconds would pass the due time of 1.0 if paused frames counted.
  runtime.Frame(10.0f);
  EXPECT_EQ(runtime.time().time(), 0.0);
  EXPECT_EQ(ran, 0);
  runtime.SetPaused(false);
  runtime.Frame(1.0f);
  EXPECT_EQ(ran, 1);
  EXPECT_NE(std::find(log.begin(), log.end(), "a:Pause"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "a:Resume"), log.end());
}

TEST(RuntimeTest, DestroyedComponentLosesItsDelayedCalls) {
  Runtime runtime;
  GameObject& object = runtime.activeScene().CreateObject("a");
  auto& c = object.AddComponent<Passive>();
  int ran = 0;
  c.Invoke([&] { ++ran; }, 1.0f);
  runtime.Destroy(object);
  runtime.Frame(2.0f);
  EXPECT_EQ(ran, 0);
  // The call is gone from the scheduler, not just skipped when it came due.
  EXPECT_EQ(runtime.scheduler().PendingCount(), 0u);
}

TEST(RuntimeTest, QuitReachesEveryActiveComponentOnce) {
  Log log;
  Runtime runtime;
  runtime.activeScene().CreateObject("a").AddComponent<Recorder>(log, "a");
  runtime.activeScene().CreateObject("b").AddComponent<Recorder>(log, "b");
  // Drops the hooks logged at creation, leaving only those that Quit causes.
  log.clear();
  runtime.Quit();
  // A repeated request sends no second round of hooks.
  runtime.Quit();
  EXPECT_EQ(log, (Log{"a:Quit", "b:Quit"}));
  EXPECT_TRUE(runtime.quitRequested());
}

TEST(RuntimeTest, LoadSceneKeepsOnlyObjectsMarkedToSurvive) {
  Runtime runtime;
  GameObject& kept = runtime.activeScene().CreateObject("kept");
  runtime.activeScene().CreateObject("child", &kept);
  runtime.activeScene().CreateObject("dropped");
  // Only the parent is marked; the child survives along with it.
  runtime.DontDestroyOnLoad(kept);
  runtime.LoadScene("game");
  EXPECT_NE(runtime.Find("kept"), nullptr);
  EXPECT_NE(runtime.Find("child"), nullptr);
  EXPECT_EQ(runtime.Find("dropped"), nullptr);
  EXPECT_EQ(runtime.activeScene().name(), "game");
}

class Manager : public Singleton<Manager> {};

TEST(SingletonTest, FindsTheSceneInstanceThenKeepsIt) {
  Runtime runtime;
  // The lookup has to pass over an inactive object without a Manager, then choose the first of two
  // candidates.
  runtime.activeScene().CreateObject("inactive").SetActive(false);
  auto& first = runtime.activeScene().CreateObject("m1").AddComponent<Manager>();
  runtime.activeScene().CreateObject("m2").AddComponent<Manager>();
  EXPECT_EQ(&Manager::Instance(), &first);
  EXPECT_EQ(&Manager::Instance(), &first);
}

TEST(SingletonTest, CreatesANamedObjectWhenNoneExists) {
  Runtime runtime;
  Manager& created = Manager::Instance();
  // The name contains the type's demangled, fully qualified name, so renaming Manager or moving it
  // to another namespace changes this text.
  EXPECT_EQ(created.gameObject().name(), "Singleton of rovane::(anonymous namespace)::Manager");
  EXPECT_EQ(&Manager::Instance(), &created);
}

TEST(SingletonTest, ReplacedBySetInstanceAndNeverHandsOutADestroyedOne) {
  Runtime runtime;
  auto& a = runtime.activeScene().CreateObject("a").AddComponent<Manager>();
  GameObject& bObject = runtime.activeScene().CreateObject("b");
  auto& b = bObject.AddComponent<Manager>();
  // A lookup would find a first, since it was created earlier, so getting b proves that the
  // explicit choice wins.
  Manager::SetInstance(&b);
  EXPECT_EQ(&Manager::Instance(), &b);
  runtime.Destroy(bObject);
  // No frame has run since Destroy, yet b is already out of use and the lookup falls back to a.
  EXPECT_EQ(&Manager::Instance(), &a);
}

TEST(SingletonTest, EachRuntimeStartsWithoutInstances) {
  Manager* first = nullptr;
  {
    // The inner scope ends this runtime before the next is built. After it, first dangles and must
    // not be dereferenced.
    Runtime runtime;
    first = &runtime.activeScene().CreateObject("a").AddComponent<Manager>();
    EXPECT_EQ(&Manager::Instance(), first);
  }
  Runtime runtime;
  auto& second = runtime.activeScene().CreateObject("b").AddComponent<Manager>();
  EXPECT_EQ(&Manager::Instance(), &second);
}

}  // namespace
}  // namespace rovane
