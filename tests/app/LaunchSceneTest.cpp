#include "app/scenes/LaunchSceneBuilder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/config/Settings.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/VirtualTimeDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEventSystem.h"

namespace rovane {
namespace {

class LaunchSceneTest : public ::testing::Test {
 protected:
  // Builds `phase` and plays it until it says it is over; the game seconds that took.
  double SecondsOf(LaunchSceneBuilder::Phase phase) {
    // Cleared first because the previous phase left it true, and the loop below would then end at
    // once with zero seconds.
    over = false;
    const std::optional<std::string> broken =
        LaunchSceneBuilder::Build(runtime, phase, context, [this] { over = true; });
    EXPECT_FALSE(broken) << broken.value_or("");
    const double start = runtime.time().time();
    VirtualTimeDriver driver(runtime);
    // A phase that never calls back stops at the frame cap, and the length returned then misses
    // the expected one.
    for (int frame = 0; frame < kMaxFrames && !over; ++frame) driver.Step();
    return runtime.time().time() - start;
  }

  static constexpr int kMaxFrames = 600;
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
  Resources resources{ROVANE_DATA_DIR};
  Runtime runtime{RuntimeServices{store.get(), nullptr, nullptr, &resources, nullptr}};
  LaunchSceneBuilder::Context context{720, 1280, {}, true, nullptr, nullptr, {}};
  bool over = false;
};

TEST_F(LaunchSceneTest, TheLogoStaysItsTimeTheSplashAndTheIntroTheirLength) {
  // Time advances in whole frames, so the lengths are compared with a small tolerance rather than
  // exactly.
  EXPECT_NEAR(SecondsOf(LaunchSceneBuilder::Phase::Logo), 2.0, 0.05);
  EXPECT_NEAR(SecondsOf(LaunchSceneBuilder::Phase::Splash), 1.6, 0.05);
  EXPECT_NEAR(SecondsOf(LaunchSceneBuilder::Phase::Intro), 2.4, 0.05);
  const Image* background = runtime.Find("introBackground")->GetComponent<Image>();
  EXPECT_EQ(background->color.r, 1.0f) << "the background turns white as the intro ends";
}

TEST_F(LaunchSceneTest, TheLogoStaysTheConfiguredTime) {
  std::string error;
  const std::optional<Settings> settings = Settings::Parse("[launch]\nlogoDurTime = 1.2\n", "launch.toml", error);
  ASSERT_TRUE(settings) << error;
  context.settings = &*settings;
  EXPECT_NEAR(SecondsOf(LaunchSceneBuilder::Phase::Logo), 1.2, 0.05);
}

TEST_F(LaunchSceneTest, ATouchSkipsTheLogoAndCancelsTheSplash) {
  const std::pair<LaunchSceneBuilder::Phase, const char*> cases[] = {
      {LaunchSceneBuilder::Phase::Logo, "LaunchBackground"}, {LaunchSceneBuilder::Phase::Splash, "splashBackground"}};
  for (const auto& [phase, background] : cases) {
    over = false;
    ASSERT_FALSE(LaunchSceneBuilder::Build(runtime, phase, context, [this] { over = true; }));
    VirtualTimeDriver(runtime).Step(3);
    EXPECT_FALSE(over) << background;
    // A finger on the middle of the screen, through the hit test.
    const float x = static_cast<float>(context.screenWidth) / 2;
    const float y = static_cast<float>(context.screenHeight) / 2;
    ASSERT_EQ(runtime.ui().WidgetAt(x, y), runtime.Find(background));
    runtime.ui().Down(x, y);
    runtime.ui().Up(x, y);
    EXPECT_TRUE(over) << background;
  }
}

}  // namespace
}  // namespace rovane
