/*
 * Checks that GIF animations load with the right frames and timing, that bad input leaves a
 * readable error, and that AnimatedImage plays the frames on an Image. The loading tests use the
 * data files that come with the game.
 */
#include "engine/resources/Animation.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/AnimatedImage.h"
#include "engine/ui/Image.h"

namespace rovane {
namespace {

TEST(AnimationTest, ReadsTheShippedIntrosFramesAndDelays) {
  const Resources resources(ROVANE_DATA_DIR);
  std::string error;
  const std::optional<Animation> intro = Animation::Load(resources, "launch/intro", error);
  ASSERT_TRUE(intro) << error;
  ASSERT_EQ(intro->frames.size(), 24U);
  // 24 frames in 2.4 seconds, an average of 0.1 seconds each.
  EXPECT_FLOAT_EQ(intro->Length(), 2.4f);
  EXPECT_EQ(intro->frames[0]->width, 270);
  EXPECT_EQ(intro->frames[0]->height, 480);
  EXPECT_EQ(intro->frames[23]->frame, 23);
  EXPECT_EQ(intro->frames[0]->file.filename(), "intro.gif");
}

TEST(AnimationTest, AMissingFileOrOneThatIsNoGifSaysSo) {
  const Resources resources(ROVANE_DATA_DIR);
  std::string error;
  EXPECT_FALSE(Animation::Load(resources, "launch/none", error));
  EXPECT_NE(error.find("is missing"), std::string::npos) << error;
  EXPECT_FALSE(Animation::Parse("\x89PNG....", "x", "x.png", error));
  EXPECT_EQ(error, "x is not a GIF");
}

TEST(AnimatedImageTest, ShowsEachFrameForItsDelayThenHoldsTheLastAndSaysSoOnce) {
  const Resources resources(ROVANE_DATA_DIR);
  std::string error;
  std::optional<Animation> logo = Animation::Load(resources, "launch/logo", error);
  ASSERT_TRUE(logo) << error;
  Runtime runtime;
  GameObject& object = runtime.activeScene().CreateObject("Logo");
  auto& image = object.AddComponent<Image>();
  auto& player = object.AddComponent<AnimatedImage>();
  // The player changes the sprite of this image, so it needs both the image and the animation
  // before Play.
  player.image = &image;
  player.animation = *logo;
  int finished = 0;
  player.onFinished = [&finished] { ++finished; };
  player.Play();
  EXPECT_EQ(image.sprite->frame, 0);
  runtime.Frame(0.25f);
  EXPECT_EQ(image.sprite->frame, 2);
  // Two more seconds run past the end, so the player has to hold the last frame and must not call
  // onFinished again.
  for (int i = 0; i < 20; ++i) runtime.Frame(0.1f);
  EXPECT_EQ(image.sprite->frame, 11);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(player.playing());
}

}  // namespace
}  // namespace rovane
