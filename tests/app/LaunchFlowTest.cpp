#include "app/LaunchFlow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <set>
#include <thread>
#include <vector>

#include "app/LaunchPlan.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/VirtualTimeDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEventSystem.h"
#include "game/core/PlayerKeys.h"
#include "shell/launch/HYKBManager.h"
#include "shell/launch/LogoPanel.h"
#include "shell/privacy/PrivacyConsent.h"

namespace rovane {
namespace {

using Phase = LaunchSceneBuilder::Phase;

// The launch flow over the real launch scenes, with a game whose tables are read by a worker that
// waits until the test opens its gate; a first start's scenes unless the test seeds a profile.
class LaunchFlowTest : public ::testing::Test {
 protected:
  LaunchFlow MakeFlow() {
    const LaunchFlow::LoadGame load = [gate = gate_.get_future().share()] {
      gate.wait();
      LaunchFlow::GameData data;
      data.tables = GameTables::Load(std::filesystem::path(ROVANE_DATA_DIR) / "tables", data.error);
      return data;
    };
    const LaunchFlow::BuildGame build = [this](const GameTables& tables) -> std::optional<std::string> {
      builtAt = runtime.time().time();
      builtLevels = tables.levelDB.dataList.size();
      runtime.LoadScene("Game");
      return std::nullopt;
    };
    return LaunchFlow(runtime, context, LaunchPlan::Steps(LaunchPlan::ReturningPlayer(*store, EChannelType::TapTap)),
                      load, build);
  }
  void SeedReturningPlayer() {
    store->SetString(PlayerKeys::kGoldCount, "50.00");
    store->SetInt(PrivacyConsent::kShowPrivacyKey, PrivacyConsent::kAgreed);
  }
  // Plays frames until the game is built: the scenes the frames showed, each once, in order.
  std::vector<std::string> ScenesUntilTheGame(LaunchFlow& flow) {
    std::vector<std::string> shown{runtime.activeScene().name()};
    for (int frame = 0; frame < kMaxFrames && !builtAt; ++frame) {
      Frame(flow);
      if (shown.back() != runtime.activeScene().name()) shown.push_back(runtime.activeScene().name());
    }
    return shown;
  }
  void TapTheMiddle() {
    const float x = static_cast<float>(context.screenWidth) / 2;
    const float y = static_cast<float>(context.screenHeight) / 2;
    ASSERT_NE(runtime.ui().WidgetAt(x, y), nullptr);
    runtime.ui().Down(x, y);
    runtime.ui().Up(x, y);
  }

  // One frame, then what the main loop does between frames.
  void Frame(LaunchFlow& flow) {
    driver.Step();
    std::string error;
    ASSERT_TRUE(flow.Step(error)) << error;
  }
  void PlayUntil(LaunchFlow& flow, Phase phase) {
    // The frame cap turns a phase that never comes into a failed assertion instead of an endless
    // loop.
    for (int frame = 0; frame < kMaxFrames && flow.phase() != phase; ++frame) Frame(flow);
    ASSERT_EQ(flow.phase(), phase);
  }
  // The worker runs in real time: wait for it, without sleeping on a guess.
  static void AwaitWorker(const LaunchFlow& flow) {
    const auto deadline = std::chrono::steady_clock::now() + kWorkerDeadline;
    while (!flow.gameReady() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_TRUE(flow.gameReady());
  }
  const Image& IntroImage() const { return *runtime.Find("introImage")->GetComponent<Image>(); }

  static constexpr int kMaxFrames = 600;
  static constexpr std::chrono::seconds kWorkerDeadline{30};
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
  Resources resources{ROVANE_DATA_DIR};
  Runtime runtime{RuntimeServices{store.get(), nullptr, nullptr, &resources, nullptr}};
  VirtualTimeDriver driver{runtime};
  LaunchSceneBuilder::Context context{720, 1280, {}, true, nullptr, nullptr, {}};
  std::promise<void> gate_;
  std::optional<double> builtAt;
  std::size_t builtLevels = 0;
};

TEST_F(LaunchFlowTest, TheIntroKeepsPlayingWhileTheGameLoadsAndTheGameFollowsOnceItIsIn) {
  LaunchFlow flow = MakeFlow();
  ASSERT_FALSE(flow.Start());
  PlayUntil(flow, Phase::Intro);

  // Twice the intro's length with the worker held: frames keep coming and the animation moves on.
  std::set<const Sprite*> shown;
  const double introStart = runtime.time().time();
  // That is 4.8 seconds of game time, enough for the 2.4 second intro to have ended by itself if
  // the pending load did not hold the phase.
  while (runtime.time().time() - introStart < 2 * 2.4) {
    Frame(flow);
    shown.insert(IntroImage().sprite.get());
  }
  EXPECT_GT(shown.size(), 10u) << "the intro's frames were shown in turn";
  EXPECT_EQ(flow.phase(), Phase::Intro);
  EXPECT_EQ(runtime.activeScene().name(), "Launch");
  EXPECT_FALSE(builtAt);

  gate_.set_value();
  AwaitWorker(flow);
  const double loadedAt = runtime.time().time();
  std::string error;
  // Called without a driver step, so the clock still stands at `loadedAt` and the build must
  // record exactly that time.
  ASSERT_TRUE(flow.Step(error)) << error;
  EXPECT_EQ(flow.phase(), Phase::Game);
  EXPECT_EQ(runtime.activeScene().name(), "Game");
  EXPECT_EQ(builtAt, loadedAt) << "built between the same two frames";
  EXPECT_GT(builtLevels, 0u) << "the game got the tables the worker read";
  const HYKBManager* launcher = runtime.FindObjectOfType<HYKBManager>();
  ASSERT_NE(launcher, nullptr) << "the launcher outlives its scene";
  EXPECT_EQ(launcher->uiRoot, nullptr) << "and forgets the widgets that went with it";
}

struct PlanCase {
  const char* who;
  bool returning;
  std::vector<std::string> scenes;
  double boardAt;
};

void PrintTo(const PlanCase& c, std::ostream* out) { *out << c.who; }

class LaunchPlanFlowTest : public LaunchFlowTest, public ::testing::WithParamInterface<PlanCase> {};

// The tables load from the logo on: read before the first frame here, so the intro's turn comes
// with them in and it shows not a frame.
TEST_P(LaunchPlanFlowTest, AReturningPlayerGoesFromTheLogoToTheBoardAndAFirstStartSeesTheSplashFirst) {
  if (GetParam().returning) SeedReturningPlayer();
  LaunchFlow flow = MakeFlow();
  const double start = runtime.time().time();
  ASSERT_FALSE(flow.Start());
  gate_.set_value();
  AwaitWorker(flow);
  EXPECT_EQ(ScenesUntilTheGame(flow), GetParam().scenes);
  ASSERT_TRUE(builtAt);
  EXPECT_NEAR(*builtAt - start, GetParam().boardAt, 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, LaunchPlanFlowTest,
    ::testing::Values(PlanCase{"ReturningPlayer", true, {"Logo", "Game"}, LogoPanel::kDefaultDuration},
                      PlanCase{"FirstStart", false, {"Logo", "Splash", "Game"}, LogoPanel::kDefaultDuration + 1.6}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.who); });

TEST_F(LaunchFlowTest, ATapOnTheLogoBringsAReturningPlayersBoardAtOnce) {
  SeedReturningPlayer();
  LaunchFlow flow = MakeFlow();
  ASSERT_FALSE(flow.Start());
  gate_.set_value();
  AwaitWorker(flow);
  Frame(flow);
  ASSERT_EQ(
      runtime.ui().WidgetAt(static_cast<float>(context.screenWidth) / 2, static_cast<float>(context.screenHeight) / 2),
      runtime.Find("LaunchBackground"));
  const double tappedAt = runtime.time().time();
  TapTheMiddle();
  Frame(flow);
  EXPECT_EQ(runtime.activeScene().name(), "Game");
  ASSERT_TRUE(builtAt);
  EXPECT_LT(*builtAt - tappedAt, 0.1) << "between the next two frames, not after the logo's 2 s";
}

TEST_F(LaunchFlowTest, ATouchOnTheIntroShowsTheGameOnceItIsIn) {
  LaunchFlow flow = MakeFlow();
  ASSERT_FALSE(flow.Start());
  PlayUntil(flow, Phase::Intro);
  Frame(flow);
  ASSERT_EQ(
      runtime.ui().WidgetAt(static_cast<float>(context.screenWidth) / 2, static_cast<float>(context.screenHeight) / 2),
      runtime.Find("introBackground"));
  TapTheMiddle();
  Frame(flow);
  EXPECT_EQ(runtime.activeScene().name(), "Launch") << "the tables are not in yet";
  gate_.set_value();
  AwaitWorker(flow);
  const double loadedAt = runtime.time().time();
  std::string error;
  ASSERT_TRUE(flow.Step(error)) << error;
  EXPECT_EQ(runtime.activeScene().name(), "Game");
  EXPECT_EQ(builtAt, loadedAt);
}

TEST_F(LaunchFlowTest, ABrokenTableFoundByTheWorkerStopsTheLaunchNamingIt) {
  const LaunchFlow::LoadGame broken = [] {
    return LaunchFlow::GameData{std::nullopt, "LevelDB.csv:9: a second level"};
  };
  LaunchFlow flow(runtime, context, LaunchPlan::Steps(false), broken,
                  [](const GameTables&) -> std::optional<std::string> { return std::nullopt; });
  ASSERT_FALSE(flow.Start());
  AwaitWorker(flow);
  std::string error;
  for (int frame = 0; frame < kMaxFrames && error.empty(); ++frame) {
    driver.Step();
    if (!flow.Step(error)) break;
  }
  EXPECT_EQ(flow.phase(), Phase::Game);
  EXPECT_EQ(error, "broken table: LevelDB.csv:9: a second level");
}

}  // namespace
}  // namespace rovane
