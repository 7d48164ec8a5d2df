/*
 * Checks the camera's conversion between screen pixels and world units, and which camera counts as
 * the main one. Screen points start at the top left with y growing downwards, while world y grows
 * upwards, so the conversion flips the vertical axis as well as scaling. The table of points is
 * tested in both directions around a camera away from the origin.
 */
#include "engine/render/Camera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/VectorNear.h"

namespace rovane {
namespace {

// The default portrait screen, 720 x 1280 pixels over 10 world units of height: 128 pixels a unit,
// half a width of 360 / 128 = 2.8125 units.
constexpr float kHalfWidth = 2.8125f;
constexpr float kHalfHeight = 5.0f;

struct ScreenPoint {
  Vector3 screen;
  Vector3 world;  // relative to the camera's centre
};

class CameraPointTest : public testing::TestWithParam<ScreenPoint> {
 protected:
  CameraPointTest() { camera.gameObject().transform().localPosition = kCentre; }

  // Off the origin on purpose, so a conversion that forgot the camera's position would fail. The
  // depth of -10 must not show up in the results.
  static constexpr Vector3 kCentre{1.5f, -2.0f, -10.0f};
  Runtime runtime;
  // Declared after the runtime because its initialiser creates the camera in that runtime's scene.
  Camera& camera = runtime.activeScene().CreateObject("camera").AddComponent<Camera>();
};

TEST_P(CameraPointTest, MapsScreenPixelsToWorldAroundTheCameraAndBack) {
  const ScreenPoint& p = GetParam();
  const Vector3 world = p.world + Vector3{kCentre.x, kCentre.y, 0.0f};
  EXPECT_THAT(camera.ScreenToWorldPoint(p.screen), VectorNear(world));
  EXPECT_THAT(camera.WorldToScreenPoint(world), VectorNear(p.screen));
}

// In the last point, 424 is 64 pixels right of the middle at 360, so 64 / 128 = 0.5 units; 512 is
// 128 pixels above 640, so 1 unit up.
INSTANTIATE_TEST_SUITE_P(CornersAndCentre, CameraPointTest,
                         testing::Values(ScreenPoint{{0.0f, 0.0f, 0.0f}, {-kHalfWidth, kHalfHeight, 0.0f}},
                                         ScreenPoint{{720.0f, 0.0f, 0.0f}, {kHalfWidth, kHalfHeight, 0.0f}},
                                         ScreenPoint{{0.0f, 1280.0f, 0.0f}, {-kHalfWidth, -kHalfHeight, 0.0f}},
                                         ScreenPoint{{720.0f, 1280.0f, 0.0f}, {kHalfWidth, -kHalfHeight, 0.0f}},
                                         ScreenPoint{{360.0f, 640.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                                         ScreenPoint{{424.0f, 512.0f, 0.0f}, {0.5f, 1.0f, 0.0f}}));

TEST(CameraTest, RoundTripFollowsTheScreenSizeAndTheViewHeight) {
  Runtime runtime;
  Camera& camera = runtime.activeScene().CreateObject("camera").AddComponent<Camera>();
  camera.pixelWidth = 1080;
  camera.pixelHeight = 1920;
  // This is half the view height: 16 units over 1920 pixels make 120 pixels a unit, so half the
  // width is 540 / 120 = 4.5.
  camera.orthographicSize = 8.0f;
  EXPECT_THAT(camera.ScreenToWorldPoint({1080.0f, 0.0f, 3.0f}), VectorNear(Vector3{4.5f, 8.0f, 0.0f}));
  for (const Vector3 world : {Vector3{-3.0f, 7.5f, 0.0f}, Vector3{0.25f, -0.125f, 0.0f}}) {
    EXPECT_THAT(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), VectorNear(world));
  }
}

TEST(CameraTest, MainIsTheFirstActiveCameraMarkedMain) {
  Runtime runtime;
  EXPECT_EQ(Camera::Main(), nullptr);
  runtime.activeScene().CreateObject("unmarked").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), nullptr);
  GameObject& hidden = runtime.activeScene().CreateObject("hidden");
  hidden.AddComponent<Camera>().isMain = true;
  // Hidden was created first and is marked main, but it is skipped while inactive. Once active
  // again it wins over the cameras created after it.
  hidden.SetActive(false);
  Camera& main = runtime.activeScene().CreateObject("main").AddComponent<Camera>();
  main.isMain = true;
  runtime.activeScene().CreateObject("second").AddComponent<Camera>().isMain = true;
  EXPECT_EQ(Camera::Main(), &main);
  hidden.SetActive(true);
  EXPECT_EQ(Camera::Main(), hidden.GetComponent<Camera>());
}

}  // namespace
}  // namespace rovane
