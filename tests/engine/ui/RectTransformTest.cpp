/*
 * Checks the arithmetic that turns anchors, pivot, offsets and scale into rectangles, first in
 * canvas units and then in window pixels. The parameterised layout cases put one child in a fixed
 * panel and compare its canvas rectangle with numbers worked out by hand. Other tests cover nested
 * scales, fitting the canvas to windows of different shapes, the canvas object itself, a rectangle
 * with no canvas and an image resized to its sprite. Canvas y grows upwards from the bottom-left
 * corner, while window y grows downwards from the top-left one.
 */
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/VectorNear.h"
#include "engine/ui/UiScene.h"

namespace rovane {
namespace {

// Inside a 400 x 300 panel whose bottom-left corner is at (100, 200) on the canvas.
constexpr Rect2D kPanel{100.0f, 200.0f, 500.0f, 500.0f};

// Holds the inputs of one layout and the rectangle they must give. Anchors and pivot are
// fractions, 0 to 1, of the parent and of the rectangle itself; positions and sizeDelta are canvas
// units.
struct LayoutCase {
  const char* what;
  Vector3 anchorMin;
  Vector3 anchorMax;
  Vector3 pivot;
  Vector3 anchoredPosition;
  Vector3 sizeDelta;
  Vector3 localPosition;
  Vector3 localScale;
  Rect2D expected;  // canvas units
};

// GoogleTest finds this by argument-dependent lookup and names a failing case with it instead of
// dumping its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

constexpr Vector3 kCentre{0.5f, 0.5f, 0.0f};
constexpr Vector3 kOne{1.0f, 1.0f, 1.0f};

class RectLayoutTest : public testing::TestWithParam<LayoutCase> {
 protected:
  UiScene ui;
  GameObject& panel = ui.Box("Panel", kPanel);
};

// The size is the anchors' span of the parent plus sizeDelta. The pivot lands at the same fraction
// between the anchors, moved by anchoredPosition and localPosition, and the scale then grows or
// shrinks the rectangle about that point.
TEST_P(RectLayoutTest, PlacesTheRectangleInItsParentByAnchorsPivotAndScale) {
  const LayoutCase& c = GetParam();
  GameObject& child = ui.runtime.activeScene().CreateObject("Child", &panel);
  auto& rect = child.AddComponent<RectTransform>();
  rect.anchorMin = c.anchorMin;
  rect.anchorMax = c.anchorMax;
  rect.pivot = c.pivot;
  rect.anchoredPosition = c.anchoredPosition;
  rect.sizeDelta = c.sizeDelta;
  child.transform().localPosition = c.localPosition;
  child.transform().localScale = c.localScale;
  EXPECT_THAT(rect.CanvasRect(), RectNear(c.expected));
}

// Stretched with margins, traced: the anchors span the whole 400 x 300 panel, so the size is 400 -
// 20 by 300 - 40, or 380 x 260. The centre pivot lands on the panel's centre, (300, 350), which
// gives x 110..490 and y 220..480.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayoutTest,
    testing::Values(
        LayoutCase{"centred", kCentre, kCentre, kCentre, {}, {100, 100, 0}, {}, kOne, {250, 300, 350, 400}},
        LayoutCase{"top right corner, inset",
                   {1, 1, 0},
                   {1, 1, 0},
                   {1, 1, 0},
                   {-10, -20, 0},
                   {50, 40, 0},
                   {},
                   kOne,
                   {440, 440, 490, 480}},
        LayoutCase{
            "stretched with margins", {0, 0, 0}, {1, 1, 0}, kCentre, {}, {-20, -40, 0}, {}, kOne, {110, 220, 490, 480}},
        LayoutCase{
            "bottom strip", {0, 0, 0}, {1, 0, 0}, {0.5f, 0, 0}, {0, 10, 0}, {0, 60, 0}, {}, kOne, {100, 210, 500, 270}},
        // Anchors span x 200..400 at y 350; the pivot sits at their left end.
        LayoutCase{"partial span, top-left pivot",
                   {0.25f, 0.5f, 0},
                   {0.75f, 0.5f, 0},
                   {0, 1, 0},
                   {5, 0, 0},
                   {10, 30, 0},
                   {},
                   kOne,
                   {205, 320, 415, 350}},
        LayoutCase{"scaled about a corner pivot",
                   kCentre,
                   kCentre,
                   {0, 0, 0},
                   {},
                   {50, 50, 0},
                   {},
                   {2, 2, 1},
                   {300, 350, 400, 450}},
        LayoutCase{"scaled about its centre",
                   kCentre,
                   kCentre,
                   kCentre,
                   {},
                   {100, 100, 0},
                   {},
                   {0.5f, 0.5f, 1},
                   {275, 325, 325, 375}},
        LayoutCase{"local position moves it",
                   {0, 0, 0},
                   {0, 0, 0},
                   {0, 0, 0},
                   {10, 10, 0},
                   {20, 20, 0},
                   {5, -5, 0},
                   kOne,
                   {115, 205, 135, 225}}));

TEST(RectTransformTest, AParentsScaleShrinksItsChildrenAboutTheParentsPivot) {
  UiScene ui;
  GameObject& panel = ui.Box("Panel", kPanel);  // pivot at its bottom-left corner, (100, 200)
  panel.transform().localScale = {0.5f, 0.5f, 1.0f};
  GameObject& child = ui.Box("Child", {150, 100, 250, 200}, &panel);
  auto& rect = *child.GetComponent<RectTransform>();
  // The child's left edge is 150 from the panel's pivot, halved to 75, so it lands at 100 + 75 =
  // 175; its bottom is 200 + 100 / 2 = 250.
  EXPECT_THAT(rect.CanvasRect(), RectNear(Rect2D{175, 250, 225, 300}));

  // The child's own scale applies first, about its own pivot, then the parent's.
  rect.pivot = kCentre;
  // With the pivot now at the centre, (200, 150) keeps the unscaled box where it was. Doubled it
  // covers 100..300 by 50..250 in the panel, and the panel's half scale brings that to 150..250 by
  // 225..325.
  rect.anchoredPosition = {200, 150, 0};
  child.transform().localScale = {2.0f, 2.0f, 1.0f};
  EXPECT_THAT(rect.CanvasRect(), RectNear(Rect2D{150, 225, 250, 325}));
  // The size leaves scale out, while canvasScale multiplies the scales up the hierarchy: 2 x 0.5 =
  // 1.
  EXPECT_THAT(rect.size(), VectorNear(Vector3{100, 100, 0}));
  EXPECT_THAT(rect.canvasScale(), VectorNear(Vector3{1.0f, 1.0f, 1.0f}));
}

struct WindowCase {
  int width;
  int height;
  float scale;
  Vector3 canvasSize;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class CanvasFitTest : public testing::TestWithParam<WindowCase> {};

// The reference fits the window; the canvas grows along the window's longer side, so corners stay
// in the window's corners and the centre in its centre.
TEST_P(CanvasFitTest, FitsTheReferenceAndGrowsOneSideToTheWindowsAspect) {
  // The scale is the smaller of width / 1080 and height / 1920. For 720 x 1600 that is 2/3 rather
  // than 5/6, so the canvas is 1080 wide and 1600 / (2/3) = 2400 high.
  const WindowCase& c = GetParam();
  UiScene ui;
  ui.canvas.SetScreenSize(c.width, c.height);
  EXPECT_NEAR(ui.canvas.scaleFactor(), c.scale, 1e-5f);
  EXPECT_THAT(ui.canvas.size(), VectorNear(c.canvasSize));

  const float w = static_cast<float>(c.width);
  const float h = static_cast<float>(c.height);
  const float side = 100.0f * c.scale;
  EXPECT_THAT(ui.rootRect.ScreenRect(), RectNear(Rect2D{0, 0, w, h}));
  // With both anchors and the pivot at one fraction, that point of the box is pinned to the same
  // point of the canvas, whatever the canvas's size.
  const auto corner = [&](Vector3 anchor) -> RectTransform& {
    auto& rect = *ui.Box("Corner", {}).GetComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.sizeDelta = {100, 100, 0};
    return rect;
  };
  EXPECT_THAT(corner({1, 1, 0}).ScreenRect(), RectNear(Rect2D{w - side, 0, w, side}));
  EXPECT_THAT(corner({0, 0, 0}).ScreenRect(), RectNear(Rect2D{0, h - side, side, h}));
  EXPECT_THAT(corner(kCentre).ScreenRect(),
              RectNear(Rect2D{(w - side) / 2, (h - side) / 2, (w + side) / 2, (h + side) / 2}));
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasFitTest,
                         testing::Values(WindowCase{540, 960, 0.5f, {1080, 1920, 0}},
                                         WindowCase{1080, 1080, 0.5625f, {1920, 1920, 0}},
                                         WindowCase{720, 1600, 2.0f / 3.0f, {1080, 2400, 0}}));

TEST(RectTransformTest, TheCanvasObjectCoversTheCanvasWhateverItsOwnFields) {
  UiScene ui;
  ui.rootRect.anchorMin = {0.3f, 0.3f, 0};
  ui.rootRect.sizeDelta = {10, 10, 0};
  ui.root.transform().localScale = {0.5f, 0.5f, 1.0f};
  // The canvas rectangle comes from the window fit alone. The half scale on the root must not
  // reach its children either, so a full-size image still fills the 540 x 960 window.
  EXPECT_THAT(ui.rootRect.CanvasRect(), RectNear(Rect2D{0, 0, 1080, 1920}));
  EXPECT_THAT(ui.ImageBox("Full", {0, 0, 1080, 1920}).gameObject().GetComponent<RectTransform>()->ScreenRect(),
              RectNear(Rect2D{0, 0, 540, 960}));
}

TEST(RectTransformTest, OutsideAnyCanvasThereIsNoScreenRectangle) {
  Runtime runtime;
  GameObject& loose = runtime.activeScene().CreateObject("Loose");
  auto& rect = loose.AddComponent<RectTransform>();
  EXPECT_EQ(rect.canvas(), nullptr);
  // With no canvas there is no scale factor to convert with, so the result is an empty rectangle
  // rather than a failure.
  EXPECT_EQ(rect.ScreenRect(), Rect2D{});
}

TEST(RectTransformTest, NativeSizeIsTheSpritesPixelSizeEvenFromStretchedAnchors) {
  UiScene ui;
  Image& image = ui.ImageBox("Icon", {0, 0, 10, 10});
  auto& rect = *image.gameObject().GetComponent<RectTransform>();
  // On anchors stretched over the canvas, a sizeDelta of 64 x 32 alone would give 1144 x 1952, so
  // SetNativeSize has to account for the span.
  rect.anchorMax = {1, 1, 0};
  image.sprite = MakeSprite("icon", 64, 32);
  image.SetNativeSize();
  EXPECT_THAT(rect.size(), VectorNear(Vector3{64, 32, 0}));
  EXPECT_THAT(rect.CanvasRect(), RectNear(Rect2D{0, 0, 64, 32}));
}

}  // namespace
}  // namespace rovane
