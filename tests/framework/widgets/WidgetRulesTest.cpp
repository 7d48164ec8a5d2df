/*
 * Checks the rules of the smaller widgets: press and hold buttons, the event listener, canvas
 * scaling, camera size, background fitting, frame animation, image shadow and screenshots. Most
 * tests build a runtime with just the objects a widget needs, feed it pointer or key input or set
 * its fields, and run frames by hand. Frames matter because several widgets do their setup or
 * clear their flags while a frame runs. Rules that depend on shape or size are tested with tables
 * whose rows cover each branch.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/time/VirtualTimeDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/BackgroundFitter.h"
#include "framework/widgets/ButtonDown.h"
#include "framework/widgets/ButtonPress.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/widgets/GameCamera.h"
#include "framework/widgets/ImageFrameAnimation.h"
#include "framework/widgets/ScreenShot.h"
#include "framework/widgets/UGuiImageShadow.h"
#include "framework/widgets/UICanvasScaler.h"
#include "support/LogLines.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Only the name and the size matter to these tests, so the sprite gets no image.
std::shared_ptr<const Sprite> Picture(const char* name, int width, int height) {
  return std::make_shared<Sprite>(Sprite{name, {}, width, height});
}

TEST(ButtonPressTest, HoldingFiresEveryFrameUntilReleasedAndIsDownOnlyInThePressFrame) {
  Runtime runtime;
  auto& press = runtime.activeScene().CreateObject("hold").AddComponent<ButtonPress>();
  int downs = 0;
  int repeats = 0;
  int exits = 0;
  press.OnDownEvent.Subscribe([&] { ++downs; });
  press.m_voidEvent.Subscribe([&] { ++repeats; });
  press.m_ExitEvent.Subscribe([&] { ++exits; });
  runtime.Frame(kFrame);
  press.OnPointerDown({});
  EXPECT_TRUE(press.IsDown());
  // IsDown holds only until the next frame has run, while the hold goes on.
  runtime.Frame(kFrame);
  EXPECT_FALSE(press.IsDown());
  runtime.Frame(kFrame);
  runtime.Frame(kFrame);
  // The three frames since the press gave one repeat each. Leaving ends the hold, so the next
  // frame adds none.
  press.OnPointerExit({});
  runtime.Frame(kFrame);
  // The release fires the exit event again although the pointer had already left, which makes two.
  press.OnPointerUp({});
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(repeats, 3) << "one per frame from the press until the pointer left";
  EXPECT_EQ(exits, 2) << "leaving, then releasing";
  EXPECT_FALSE(press.IsPress());
}

TEST(ButtonPressTest, TheEventSystemPressesDragsOffAndReleasesIt) {
  Runtime runtime;
  GameObject& root = runtime.activeScene().CreateObject("Canvas");
  root.AddComponent<Canvas>();
  root.AddComponent<RectTransform>();
  GameObject& object = runtime.activeScene().CreateObject("hold", &root);
  const Rect2D at = object.AddComponent<RectTransform>().ScreenRect();
  object.AddComponent<Image>();
  auto& press = object.AddComponent<ButtonPress>();
  auto& listener = *EventTriggerListener::Get(&object);
  std::vector<std::string> seen;
  press.OnDownEvent.Subscribe([&] { seen.emplace_back("down"); });
  press.m_ExitEvent.Subscribe([&] { seen.emplace_back("exit"); });
  listener.onClick = [&](GameObject&) { seen.emplace_back("click"); };
  const float width = at.xMax - at.xMin;
  const float x = (at.xMin + at.xMax) / 2;
  const float y = (at.yMin + at.yMax) / 2;
  runtime.Frame(kFrame);
  EXPECT_TRUE(runtime.ui().Down(x, y));
  runtime.Frame(kFrame);
  // A full width to the right of the centre is half a width beyond the edge, so the pointer has
  // clearly left the object.
  runtime.ui().Move(x + width, y);
  EXPECT_FALSE(press.IsPress()) << "dragged off";
  // Released outside, the press still ends with an exit event but gives no click.
  runtime.ui().Up(x + width, y);
  EXPECT_TRUE(runtime.ui().Down(x, y));
  runtime.ui().Up(x, y);
  // The first "down", "exit", "exit" is the press that was dragged off and released outside. The
  // rest is the press released in place, where the exit comes before the click.
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "exit", "exit", "down", "exit", "click"}));
}

TEST(ButtonDownTest, ASecondPressBeforeTheReleaseIsNotNew) {
  Runtime runtime;
  auto& button = runtime.activeScene().CreateObject("down").AddComponent<ButtonDown>();
  int downs = 0;
  button.onButtonDown.Subscribe([&] { ++downs; });
  button.OnPointerDown({});
  EXPECT_TRUE(button.isButtonDown);
  runtime.Frame(kFrame);
  EXPECT_FALSE(button.isButtonDown);
  // The button was not released in between, so the flag stays false, yet the event fires for this
  // press too and brings the count to 2.
  button.OnPointerDown({});
  EXPECT_FALSE(button.isButtonDown);
  button.OnPointerUp({});
  EXPECT_TRUE(button.isButtonUp);
  EXPECT_EQ(downs, 2);
}

TEST(EventTriggerListenerTest, GetAddsOneListenerAndRelaysToTheSetCallbacks) {
  Runtime runtime;
  GameObject& object = runtime.activeScene().CreateObject("target");
  EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);
  EventTriggerListener* listener = EventTriggerListener::Get(&object);
  EXPECT_EQ(EventTriggerListener::Get(&object), listener);
  std::vector<std::string> seen;
  listener->onDown = [&](GameObject& go) { seen.push_back("down " + go.name()); };
  listener->onDownEvent = [&](const PointerEventData& e) {
    seen.push_back("event " + std::to_string(int(e.position.x)));
  };
  listener->OnPointerDown(PointerEventData{Vector3{7, 0, 0}});
  // No click callback is set, so this call must do nothing and leave no entry.
  listener->OnPointerClick(PointerEventData{});
  EXPECT_EQ(seen, (std::vector<std::string>{"down target", "event 7"}));
}

struct ScalerCase {
  int w;
  int h;
  // Empty when neither side should be matched.
  std::optional<float> match;
};

TEST(UICanvasScalerTest, MatchesWidthOrHeightByTheScreensShape) {
  // Both orientations have rows on either side of the middle rate. Upright, the long 1080x2340
  // matches the width and the squarer ones the height; lying, it is the other way round. A square
  // screen or one without width gives no match.
  const std::vector<ScalerCase> cases = {
      {1080, 2340, UICanvasScaler::kMatchWidth},
      {1080, 1920, UICanvasScaler::kMatchHeight},
      {1536, 2048, UICanvasScaler::kMatchHeight},
      {2340, 1080, UICanvasScaler::kMatchHeight},
      {1024, 768, UICanvasScaler::kMatchWidth},
      {800, 800, std::nullopt},
      {0, 800, std::nullopt},
  };
  for (const ScalerCase& c : cases) {
    EXPECT_EQ(UICanvasScaler::MatchFor(c.w, c.h, UICanvasScaler::kScreenMiddleRate), c.match) << c.w << "x" << c.h;
  }
}

struct CameraCase {
  GameOrientation orientation;
  int w;
  int h;
  float size;
};

TEST(GameCameraTest, SizesTheCameraByTheAspectRatio) {
  // In both orientations the narrowest screen listed gets the largest size, 9, and the widest gets
  // 5. 1920x1200 lies between the limits and gets a size in between.
  const std::vector<CameraCase> cases = {
      {GameOrientation::Landscape, 1920, 1080, 5.0f},  {GameOrientation::Landscape, 1024, 768, 9.0f},
      {GameOrientation::Landscape, 1920, 1200, 6.56f}, {GameOrientation::Portrait, 1080, 2340, 9.0f},
      {GameOrientation::Portrait, 768, 1024, 5.0f},
  };
  for (const CameraCase& c : cases) {
    Runtime runtime;
    GameObject& object = runtime.activeScene().CreateObject("camera");
    auto& camera = object.AddComponent<Camera>();
    camera.pixelWidth = c.w;
    camera.pixelHeight = c.h;
    auto& game = object.AddComponent<GameCamera>();
    game.gameOrientation = c.orientation;
    // Orientation and camera are set before the first frame, in which the size is worked out.
    game.curCamera = &camera;
    runtime.Frame(kFrame);
    // The table gives 6.56 as a rounded value, so an exact comparison would fail.
    EXPECT_NEAR(camera.orthographicSize, c.size, 0.01) << c.w << "x" << c.h;
    EXPECT_LT(game.BorderLeftX(), game.BorderRightX());
    EXPECT_GT(game.BorderTopY(), game.BorderBottomY());
  }
}

TEST(GameCameraTest, PortraitSizesBetweenTheLimitsJoinTheSizesOutsideThem) {
  Runtime runtime;
  auto& game = runtime.activeScene().CreateObject("camera").AddComponent<GameCamera>();
  game.gameOrientation = GameOrientation::Portrait;
  EXPECT_NEAR(game.SizeFor(game.rateMin), game.sizeMin, 1e-4);
  // The rate is taken just below the upper limit, where the formula for the middle range should
  // still apply. Its result has to be close to sizeMax, so the size does not jump at the limit.
  EXPECT_NEAR(game.SizeFor(game.rateMax - 1e-4f), game.sizeMax, 0.01);
}

struct FitCase {
  float canvasW;
  float canvasH;
  int pictureW;
  int pictureH;
  Vector3 size;
  float pivotY;
};

TEST(BackgroundFitterTest, CoversTheCanvasByItsShape) {
  // On the wide canvas 1000x500 is scaled by the height, 1080 / 500 = 2.16, to 2160x1080. The
  // square picture would be only 1080 wide that way, so it is scaled by the width to 1920x1920 and
  // its pivot moves to the top. On the upright canvas the width decides: 1.08 * 500 = 540.
  const std::vector<FitCase> cases = {
      {1920, 1080, 1000, 500, {2160, 1080, 0}, 0.5f},
      {1920, 1080, 1000, 1000, {1920, 1920, 0}, 1.0f},
      {1080, 1920, 1000, 500, {1080, 540, 0}, 0.5f},
  };
  for (const FitCase& c : cases) {
    Runtime runtime;
    GameObject& root = runtime.activeScene().CreateObject(BackgroundFitter::kRootCanvasName);
    root.AddComponent<RectTransform>().sizeDelta = Vector3{c.canvasW, c.canvasH, 0};
    GameObject& picture = runtime.activeScene().CreateObject("bg", &root);
    picture.AddComponent<RectTransform>();
    picture.AddComponent<Image>().sprite = Picture("bg", c.pictureW, c.pictureH);
    auto& fitter = picture.AddComponent<BackgroundFitter>();
    runtime.Frame(kFrame);
    EXPECT_EQ(fitter.m_painting->sizeDelta, c.size) << c.pictureW << "x" << c.pictureH << " on " << c.canvasW;
    EXPECT_FLOAT_EQ(fitter.m_painting->pivot.y, c.pivotY);
  }
}

TEST(BackgroundFitterTest, AZeroSizedPictureIsRefused) {
  Runtime runtime;
  LogLines log;
  GameObject& root = runtime.activeScene().CreateObject(BackgroundFitter::kRootCanvasName);
  root.AddComponent<RectTransform>().sizeDelta = Vector3{1080, 1920, 0};
  GameObject& picture = runtime.activeScene().CreateObject("bg", &root);
  picture.AddComponent<RectTransform>();
  picture.AddComponent<Image>().sprite = Picture("empty", 0, 0);
  auto& fitter = picture.AddComponent<BackgroundFitter>();
  runtime.Frame(kFrame);
  // The size stays at zero and one error is logged, since a picture without width or height has no
  // ratio to scale by.
  EXPECT_EQ(fitter.m_painting->sizeDelta, Vector3{});
  EXPECT_EQ(log.errors.size(), 1U);
}

class FrameAnimationTest : public ::testing::Test {
 protected:
  FrameAnimationTest() {
    GameObject& holder = runtime.activeScene().CreateObject("anim");
    image = &runtime.activeScene().CreateObject("image", &holder).AddComponent<Image>();
    anim = &holder.AddComponent<ImageFrameAnimation>();
    anim->imageUI = image;
    for (const char* name : {"f1", "f2", "f3"}) anim->spriteList.push_back(Picture(name, 1, 1));
  }
  void RunFor(double seconds) { VirtualTimeDriver(runtime).RunFastFor(seconds); }
  // Gives an empty text while no frame has been shown.
  std::string Shown() const { return image->sprite ? image->sprite->name : ""; }

  Runtime runtime;
  Image* image = nullptr;
  ImageFrameAnimation* anim = nullptr;
};

TEST_F(FrameAnimationTest, LoopsItsFramesAndGoesOnAfterAHide) {
  std::vector<std::string> shown;
  anim->Show();
  for (int k = 0; k < 4; ++k) {
    // Show puts up the first frame at once, so each name is read before a period passes. After the
    // fourth period the image is already at "f2", which is where Hide stops it.
    shown.push_back(Shown());
    RunFor(ImageFrameAnimation::kDefaultRate);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"f1", "f2", "f3", "f1"}));
  anim->Hide();
  EXPECT_FALSE(image->gameObject().activeSelf());
  RunFor(1.0);
  EXPECT_EQ(Shown(), "f2") << "a hidden animation stands still";
  anim->Show();
  // Showing again moves on by one frame and does not start over or repeat "f2".
  EXPECT_EQ(Shown(), "f3");
}

TEST_F(FrameAnimationTest, ASecondShowReplacesTheRunningChain) {
  anim->Show();
  // The first call shows "f1" and the second moves on to "f2" and restarts the timing.
  anim->Show();
  RunFor(ImageFrameAnimation::kDefaultRate * 0.5);
  EXPECT_EQ(Shown(), "f2");
  // One and a half periods after the second call, one step has been made. With both chains running
  // there would have been two, and the image would show "f1" again.
  RunFor(ImageFrameAnimation::kDefaultRate);
  EXPECT_EQ(Shown(), "f3") << "one frame per period, not two";
}

TEST_F(FrameAnimationTest, WithoutFramesShowDoesNothing) {
  LogLines log;
  anim->spriteList.clear();
  anim->Show();
  RunFor(1.0);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(log.errors.size(), 1U);
}

TEST(UGuiImageShadowTest, MakesATintedCopyBehindItsSiblingsThatFollowsTheImage) {
  Runtime runtime;
  LogLines log;
  GameObject& parent = runtime.activeScene().CreateObject("panel");
  // A sibling in front of the icon, so that the shadow is seen to go behind all of them and not
  // just behind the icon.
  runtime.activeScene().CreateObject("first", &parent);
  GameObject& icon = runtime.activeScene().CreateObject("icon", &parent);
  icon.AddComponent<RectTransform>();
  icon.AddComponent<Image>().sprite = Picture("icon", 4, 4);
  icon.AddComponent<UGuiImageShadow>();
  // The shadow does not exist until the component's first frame has run.
  runtime.Frame(kFrame);
  GameObject& shadow = *parent.children().front();
  EXPECT_EQ(shadow.name(), "icon_shadow");
  EXPECT_EQ(shadow.GetComponent<Image>()->sprite->name, "icon");
  EXPECT_FLOAT_EQ(shadow.GetComponent<Image>()->color.a, UGuiImageShadow::kDefaultShadowAlpha);
  icon.transform().localPosition = Vector3{10, 0, 0};
  runtime.Frame(kFrame);
  // The shadow keeps its offset of 3 in x and y from the icon, wherever the icon has moved by this
  // frame.
  EXPECT_EQ(shadow.position(), (icon.position() + Vector3{3, 3, 0}));
  runtime.Destroy(icon);
  EXPECT_TRUE(shadow.isDestroyed());
  EXPECT_EQ(log.infos.back(), "Script was destroyed");
}

// Writes a PNG signature where a real renderer would write the frame.
class RecordingRenderer : public Renderer {
 public:
  void RenderFrame(const Runtime& /*runtime*/) override {}
  std::uint64_t frameCount() const override { return 1; }
  bool Screenshot(const std::filesystem::path& path, std::string& /*error*/) override {
    // A stream does not create folders. The file can exist only if the directory was made before
    // this call.
    std::ofstream(path, std::ios::binary) << "\x89PNG\r\n\x1a\n";
    return true;
  }
};

TEST(ScreenShotTest, TheKeyWritesAPngNamedAfterChannelSizeAndTime) {
  TestDirectory dir;
  // Declared before the runtime that keeps a pointer to it, so that it is destroyed after it.
  ManualWallClock clock(LocalDateTime{2026, 12, 24, 9, 5, 30});
  Runtime runtime(RuntimeServices{.clock = &clock});
  auto& camera = runtime.activeScene().CreateObject("camera").AddComponent<Camera>();
  camera.isMain = true;
  camera.pixelWidth = 1080;
  camera.pixelHeight = 2340;
  RecordingRenderer renderer;
  auto& shot = runtime.activeScene().CreateObject("shot").AddComponent<ScreenShot>();
  shot.prefix = "shot";
  shot.channelType = "TapTap";
  shot.renderer = &renderer;
  shot.directory = dir / "screenshots";
  runtime.Frame(kFrame);
  // A frame without the key takes no picture and does not even create the directory.
  EXPECT_FALSE(std::filesystem::exists(shot.directory));
  runtime.keyboard().Press('s');
  runtime.Frame(kFrame);
  // The name joins prefix and channel, then the camera's pixel size, then the time without
  // padding, so 09:05:30 becomes 9_5_30.
  EXPECT_TRUE(std::filesystem::exists(dir / "screenshots" / "shotTapTap_1080X2340_9_5_30.png"));
  runtime.Frame(kFrame);
  // The second frame had no new press, so the counter stays at 1.
  EXPECT_EQ(shot.i, 1) << "once per press";
}

TEST(ScreenShotTest, AFailedShotIsLoggedAndNamesNoFile) {
  LogLines log;
  Runtime runtime;
  auto& shot = runtime.activeScene().CreateObject("shot").AddComponent<ScreenShot>();
  // This shot has neither a renderer nor a camera in the scene. The empty result tells the caller
  // that no file was written.
  EXPECT_TRUE(shot.ScreenShotEvent("x").empty());
  EXPECT_EQ(log.errors.size(), 1U);
}

}  // namespace
}  // namespace rovane
