#include "engine/input/InputRouter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/VectorNear.h"
#include "engine/input/DragDrop.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiScene.h"

namespace rovane {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

// A draggable piece at the world's origin, half of it under a button along the bottom of the canvas;
// window, camera and canvas share the default 720 x 1280 screen.
class InputRouterTest : public testing::Test {
 protected:
  InputRouterTest() {
    ui.canvas.SetScreenSize(Camera::kDefaultPixelWidth, Camera::kDefaultPixelHeight);
    camera.isMain = true;
    piece.AddComponent<BoxCollider2D>().size = {2.0f, 2.0f, 0.0f};
    drag.onDragStarted.Subscribe([this] { log.push_back("drag started"); });
    drag.onDragEnded.Subscribe([this] { log.push_back("drag ended"); });
    button.onClick.Subscribe([this] { log.push_back("click"); });
  }

  Vector3 World(float x, float y) const { return camera.WorldToScreenPoint({x, y, 0.0f}); }

  UiScene ui;
  Camera& camera = ui.scene.CreateObject("Camera").AddComponent<Camera>();
  GameObject& piece = ui.scene.CreateObject("Piece");
  DragDrop& drag = piece.AddComponent<DragDrop>();
  // Canvas y 0..960 is the window's lower half, world y below 0.
  Button& button = ui.ImageBox("Bar", {0, 0, 1080, 960}).gameObject().AddComponent<Button>();
  InputRouter router{ui.runtime};
  Log log;
};

TEST_F(InputRouterTest, APressOverNoUiFallsThroughToTheWorldsDragAndDrop) {
  const Vector3 grab = World(0.0f, 0.5f);
  const Vector3 there = World(1.0f, 2.5f);
  router.Down(grab.x, grab.y);
  router.Move(there.x, there.y);
  router.Up(there.x, there.y);
  EXPECT_THAT(log, ElementsAre("drag started", "drag ended"));
  EXPECT_THAT(piece.position(), VectorNear(Vector3{1.0f, 2.0f, 0.0f}));
}

TEST_F(InputRouterTest, APressOnTheUiNeverReachesTheWorldAndItsMovesStayWithTheUi) {
  const Vector3 onButton = World(0.0f, -0.5f);  // over the piece too
  const Vector3 overPiece = World(0.0f, 0.5f);
  router.Down(onButton.x, onButton.y);
  router.Move(overPiece.x, overPiece.y);
  router.Up(onButton.x, onButton.y);
  // A press in the world released over the button: no click.
  router.Down(overPiece.x, overPiece.y);
  router.Up(onButton.x, onButton.y);
  EXPECT_THAT(log, ElementsAre("click", "drag started", "drag ended"));
}

TEST_F(InputRouterTest, APressBeforeTheLastReleaseFirstReleasesItWhereItWas) {
  const Vector3 onButton = World(0.0f, -0.5f);
  const Vector3 overPiece = World(0.0f, 0.5f);
  router.Down(overPiece.x, overPiece.y);
  router.Down(onButton.x, onButton.y);
  router.Down(overPiece.x, overPiece.y);  // the button's press is released on it
  router.Up(overPiece.x, overPiece.y);
  EXPECT_THAT(log, ElementsAre("drag started", "drag ended", "click", "drag started", "drag ended"));
}

}  // namespace
}  // namespace rovane
