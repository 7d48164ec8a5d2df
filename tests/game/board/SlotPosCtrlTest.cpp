/*
 * Checks how SlotPosCtrl turns four corner markers on a canvas into the world positions and the
 * size of a grid of four columns by six rows. The fixture builds a scene whose camera and canvas
 * have matching scales, so that expected positions can be worked out by hand. A test first places
 * the markers with MarkArea, then calls InitSlotPos, and then reads cellWidth and slotPosList.
 */
#include "game/board/SlotPosCtrl.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace rovane {
namespace {

// A square screen of 1000 pixels showing 10 world units: 100 pixels a unit, the origin at its centre;
// the canvas matches the screen pixel for pixel.
constexpr float kPixels = 1000.0f;
constexpr float kPixelsPerUnit = 100.0f;

class SlotPosCtrlTest : public ::testing::Test {
 protected:
  SlotPosCtrlTest() {
    Scene& scene = runtime.activeScene();
    auto& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
    camera.isMain = true;
    // The orthographic size is half the visible height: 1000 / 100 / 2 gives 5, so the view runs
    // from -5 to 5 world units.
    camera.orthographicSize = kPixels / kPixelsPerUnit / 2;
    camera.pixelWidth = camera.pixelHeight = static_cast<int>(kPixels);
    GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.referenceResolution = Vector3{kPixels, kPixels, 0};
    canvas.SetScreenSize(static_cast<int>(kPixels), static_cast<int>(kPixels));
    layout = &scene.CreateObject("SlotPosCtrl").AddComponent<SlotPosCtrl>();
    layout->screenTL = &Marker(root, "ScreenTL");
    layout->screenTR = &Marker(root, "ScreenTR");
    layout->screenBL = &Marker(root, "ScreenBL");
    layout->screenBR = &Marker(root, "ScreenBR");
    layout->slotTL = &scene.CreateObject("SlotTL");
    layout->slotTR = &scene.CreateObject("SlotTR");
    layout->slotBL = &scene.CreateObject("SlotBL");
    layout->slotBR = &scene.CreateObject("SlotBR");
  }

  static RectTransform& Marker(GameObject& canvas, const char* name) {
    auto& marker = canvas.scene().CreateObject(name, &canvas).AddComponent<RectTransform>();
    // Both anchors sit in the canvas's lower left corner and the marker has no size, so
    // anchoredPosition alone decides its point. It counts upwards, which is why Place subtracts y
    // from the screen height.
    marker.anchorMin = marker.anchorMax = Vector3{0, 0, 0};
    marker.sizeDelta = Vector3{};
    return marker;
  }
  // Puts a marker at a point of the screen, in pixels from the top-left corner.
  static void Place(RectTransform& marker, float x, float y) { marker.anchoredPosition = Vector3{x, kPixels - y, 0}; }

  // Marks an area of `width` by `height` world units centred on the screen.
  void MarkArea(float width, float height) {
    // An area of 5 by 8.4 units gives left 250, right 750, top 80 and bottom 920 pixels.
    const float left = kPixels / 2 - width / 2 * kPixelsPerUnit;
    const float right = kPixels / 2 + width / 2 * kPixelsPerUnit;
    const float top = kPixels / 2 - height / 2 * kPixelsPerUnit;
    const float bottom = kPixels / 2 + height / 2 * kPixelsPerUnit;
    Place(*layout->screenTL, left, top);
    Place(*layout->screenTR, right, top);
    Place(*layout->screenBL, left, bottom);
    Place(*layout->screenBR, right, bottom);
  }

  Runtime runtime;
  SlotPosCtrl* layout = nullptr;
};

// Cells of 1.1 units fill 4.4 of the 5 units of width and 6.6 of the 8.4 of height. Centres lie
// one cell apart around the origin, so the outer columns are at 1.5 x 1.1 = 1.65 and the outer
// rows at 2.5 x 1.1 = 2.75.
TEST_F(SlotPosCtrlTest, FitsSquareCellsRowByRowFromTheTopLeft) {
  EXPECT_EQ(SlotPosCtrl::SlotCount(), 24);
  MarkArea(5.0f, 8.4f);
  layout->InitSlotPos();
  EXPECT_NEAR(layout->cellWidth, 1.1f, 1e-5);
  ASSERT_EQ(layout->slotPosList.size(), 24u);
  const float columns[] = {-1.65f, -0.55f, 0.55f, 1.65f};
  const float rows[] = {2.75f, 1.65f, 0.55f, -0.55f, -1.65f, -2.75f};
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 4; ++j) {
      // The list runs row by row, so the cell in row 2, column 1 is entry 9.
      const Vector3& cell = layout->slotPosList[(static_cast<size_t>(i) * 4) + j];
      EXPECT_NEAR(cell.x, columns[j], 1e-4) << "row " << i << " column " << j;
      EXPECT_NEAR(cell.y, rows[i], 1e-4) << "row " << i << " column " << j;
    }
  }
  EXPECT_EQ(SlotPosCtrl::SlotCount(), 24);
}

TEST_F(SlotPosCtrlTest, AWideAreaIsLimitedByItsHeightAndStaysCentred) {
  MarkArea(10.0f, 7.0f);
  layout->InitSlotPos();
  EXPECT_NEAR(layout->cellWidth, 1.1f, 1e-5);
  // Entries 0 and 3 are the two ends of the top row; their x values cancel out only when the row
  // is centred.
  EXPECT_NEAR(layout->slotPosList.front().x + layout->slotPosList[3].x, 0.0f, 1e-4);
  // The grid stays inside the area despite the factor.
  EXPECT_LT(layout->slotPosList[3].x - layout->slotPosList.front().x + layout->cellWidth, 10.0f);
  // The distance between the outer centres leaves out half a cell at each end, so one whole cell
  // is added: 5.5 + 1.1 = 6.6 of the 7 units.
  EXPECT_LT(layout->slotPosList.front().y - layout->slotPosList.back().y + layout->cellWidth, 7.0f);
}

}  // namespace
}  // namespace rovane
