#include "engine/ui/UIDrawList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"

namespace rovane {
namespace {

using testing::ElementsAre;
using Kind = UIDrawItem::Kind;

// The default camera at the origin: 720 x 1280 pixels over 10 world units, 128 pixels a unit.
class UiDrawListTest : public testing::Test {
 protected:
  UiDrawListTest() {
    // Canvas and camera have to agree on the window size, or world and canvas items would be
    // measured in different pixels.
    ui.canvas.SetScreenSize(Camera::kDefaultPixelWidth, Camera::kDefaultPixelHeight);
    camera.isMain = true;
  }

  SpriteRenderer& WorldSprite(const std::string& name, int order, GameObject* parent = nullptr) {
    auto& renderer = ui.scene.CreateObject(name, parent).AddComponent<SpriteRenderer>();
    renderer.sprite = MakeSprite(name);
    renderer.sortingOrder = order;
    return renderer;
  }

  // Builds a fresh list at each call, so a test can change the scene and ask again.
  std::vector<UIDrawItem> items() const { return BuildUIDrawList(ui.runtime); }

  // Each item by its sprite's name or its text.
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (const UIDrawItem& item : items()) labels.push_back(item.sprite ? item.sprite->name : item.text);
    return labels;
  }

  UiScene ui;
  Camera& camera = ui.scene.CreateObject("Camera").AddComponent<Camera>();
};

TEST_F(UiDrawListTest, TheWorldBySortingOrderThenHierarchyAndThenCanvasesByTheirOrder) {
  SpriteRenderer& piece = WorldSprite("Piece", 10);
  WorldSprite("Board", 0);
  GameObject& label = ui.scene.CreateObject("Label", &piece.gameObject());
  label.AddComponent<TextMesh>().text = "x2";  // draws with the piece it labels
  WorldSprite("Slot", 0);
  // This sprite and the next two are each left out for one reason: no alpha, an inactive object,
  // no sprite.
  WorldSprite("Faded", 5).color.a = 0.0f;
  WorldSprite("Off", 5).gameObject().SetActive(false);
  WorldSprite("Unset", 5).sprite = nullptr;

  ui.ImageBox("Panel", {0, 0, 100, 100});
  ui.ImageBox("Invisible", {0, 0, 100, 100}).color.a = 0.0f;
  GameObject& overlayRoot = ui.scene.CreateObject("Overlay");
  // Below the fixture canvas's order, so Popup is drawn before Panel although its canvas was
  // created later.
  overlayRoot.AddComponent<Canvas>().sortingOrder = -1;
  ui.ImageBox("Popup", {0, 0, 100, 100}, &overlayRoot);
  GameObject& hidden = ui.scene.CreateObject("HiddenCanvas");
  hidden.AddComponent<Canvas>().sortingOrder = 9;
  ui.ImageBox("Never", {0, 0, 100, 100}, &hidden);
  hidden.SetActive(false);

  EXPECT_THAT(Labels(), ElementsAre("Board", "Slot", "Piece", "x2", "Popup", "Panel"));
  // Without a main camera nothing can place the world items, but the canvases do not need one.
  camera.isMain = false;
  EXPECT_THAT(Labels(), ElementsAre("Popup", "Panel"));
}

TEST_F(UiDrawListTest, WorldItemsArePlacedThroughTheCameraWithTheirWorldScale) {
  SpriteRenderer& board = WorldSprite("Board", 0);
  board.size = {2.0f, 2.0f, 0.0f};
  SpriteRenderer& piece = WorldSprite("Piece", 1);
  piece.gameObject().transform().localPosition = {1.0f, 0.0f, 0.0f};
  piece.gameObject().transform().localScale = {0.5f, 0.5f, 1.0f};
  GameObject& label = ui.scene.CreateObject("Label", &piece.gameObject());
  label.transform().localPosition = {0.0f, 1.0f, 0.0f};  // half a unit above the piece, after its scale
  auto& text = label.AddComponent<TextMesh>();
  text.text = "x2";
  text.fontSize = 50;  // half a world unit, then halved by the scale: 32 pixels

  const auto list = items();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].kind, Kind::Sprite);
  // The world's origin is the window's centre, (360, 640), and two units are 256 pixels, so the
  // board reaches 128 pixels to each side. The piece is centred one unit to the right, at x 488,
  // and half a unit, 64 pixels, wide.
  EXPECT_THAT(list[0].rect, RectNear(Rect2D{232, 512, 488, 768}));
  EXPECT_THAT(list[1].rect, RectNear(Rect2D{456, 608, 520, 672}));
  EXPECT_EQ(list[2].kind, Kind::Text);
  // World text has a position but no box, so the rectangle has no width; its height is the font's
  // 32 pixels about y 640 - 64 = 576.
  EXPECT_THAT(list[2].rect, RectNear(Rect2D{488, 560, 488, 592}));
  EXPECT_FLOAT_EQ(list[2].fontSize, 32.0f);
  EXPECT_FLOAT_EQ(list[2].fontScale, 32.0f / 50.0f);
}

TEST_F(UiDrawListTest, UiItemsCarryTheirWindowRectangleFillAndTextInWindowPixels) {
  // 720 x 1280 window: two thirds of a pixel per canvas unit.
  Image& bar = ui.ImageBox("Bar", {0, 0, 300, 60});
  bar.type = Image::Type::Filled;
  bar.fillAmount = 0.25f;
  bar.color = {1.0f, 0.0f, 0.0f, 0.5f};
  Image& plain = ui.ImageBox("Plain", {0, 0, 30, 30});
  plain.fillAmount = 0.3f;  // only filled images use it
  GameObject& popup = ui.Box("Popup", {300, 900, 600, 1200});
  auto& popupRect = *popup.GetComponent<RectTransform>();
  popupRect.pivot = {0.5f, 0.5f, 0.0f};
  // Moving the pivot to the centre would shift the box, so the position moves to the centre of
  // 300..600 by 900..1200 as well.
  popupRect.anchoredPosition = {450, 1050, 0};
  popup.transform().localScale = {2.0f, 2.0f, 1.0f};
  auto& title = ui.Box("Title", {0, 0, 300, 300}, &popup).AddComponent<Text>();
  title.text = "<b>Gold</b>";
  title.fontSize = 40;
  title.alignment = Text::Alignment::UpperLeft;

  const auto list = items();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].kind, Kind::Image);
  // 300 x 60 canvas units are 200 x 40 pixels, and the bar's top is 40 pixels above the window's
  // bottom edge.
  EXPECT_THAT(list[0].rect, RectNear(Rect2D{0, 1240, 200, 1280}));
  EXPECT_FLOAT_EQ(list[0].fillAmount, 0.25f);
  EXPECT_EQ(list[0].color, bar.color);
  EXPECT_FLOAT_EQ(list[1].fillAmount, 1.0f);
  EXPECT_EQ(list[2].kind, Kind::Text);
  // The tags stay in the text; richText tells whoever draws it to read them.
  EXPECT_EQ(list[2].text, "<b>Gold</b>");
  EXPECT_TRUE(list[2].richText);
  EXPECT_EQ(list[2].alignment, Text::Alignment::UpperLeft);
  EXPECT_FLOAT_EQ(list[2].fontSize, 40.0f * 2.0f / 3.0f * 2.0f);
  EXPECT_FLOAT_EQ(list[2].fontScale, 2.0f / 3.0f * 2.0f);  // a <size=N> inside grows alike
  // Doubled about the popup's centre, (450, 1050): canvas 150..750 by 750..1350.
  EXPECT_THAT(list[2].rect, RectNear(Rect2D{100, 380, 500, 780}));
}

TEST_F(UiDrawListTest, AnImageThatKeepsItsAspectIsFittedAndCentred) {
  Image& icon = ui.ImageBox("Icon", {0, 0, 300, 150});
  icon.sprite = MakeSprite("Icon", 64, 64);
  icon.preserveAspect = true;
  // The box is 200 x 100 pixels. A square sprite fits at 100 x 100, which leaves 50 pixels free on
  // the left and right.
  EXPECT_THAT(items().at(0).rect, RectNear(Rect2D{50, 1180, 150, 1280}));
}

// The list places each object once from its parent's placement: exactly where the object's own
// RectTransform puts it, through scales, pivots, stretched anchors, a moved object, an object
// without a RectTransform between two with one, and a canvas nested in another.
TEST_F(UiDrawListTest, UiItemsLieExactlyWhereTheirRectTransformsPutThem) {
  GameObject& panel = ui.ImageBox("Panel", {100, 200, 700, 900}).gameObject();
  panel.transform().localScale = {1.3f, 0.7f, 1.0f};
  auto& panelRect = *panel.GetComponent<RectTransform>();
  panelRect.pivot = {0.25f, 0.6f, 0.0f};
  GameObject& group = ui.scene.CreateObject("Group", &panel);
  group.transform().localScale = {3.0f, 3.0f, 1.0f};  // no RectTransform: its scale places nothing
  Image& stretched = ui.ImageBox("Stretched", {0, 0, 0, 0}, &group);
  auto& stretchedRect = *stretched.gameObject().GetComponent<RectTransform>();
  stretchedRect.anchorMin = {0.1f, 0.2f, 0.0f};
  stretchedRect.anchorMax = {0.9f, 0.7f, 0.0f};
  stretchedRect.sizeDelta = {-13.0f, 7.0f, 0.0f};
  stretched.gameObject().transform().localScale = {0.9f, 1.1f, 1.0f};
  stretched.gameObject().transform().localPosition = {3.3f, -7.1f, 0.0f};
  auto& caption = ui.Box("Caption", {17, 23, 217, 83}, &stretched.gameObject()).AddComponent<Text>();
  caption.text = "caption";
  caption.fontSize = 30;
  caption.gameObject().transform().localScale = {1.7f, 1.7f, 1.0f};
  GameObject& nested = ui.Box("Nested", {10, 10, 20, 20}, &panel);
  nested.AddComponent<Canvas>().sortingOrder = 2;
  Image& inNested = ui.ImageBox("InNested", {40, 50, 140, 250}, &nested);
  inNested.gameObject().transform().localScale = {0.5f, 2.0f, 1.0f};

  const auto list = items();
  ASSERT_EQ(list.size(), 4u);
  for (const UIDrawItem& item : list) {
    const auto* rect = item.object->GetComponent<RectTransform>();
    const Rect2D expected = rect->ScreenRect();
    EXPECT_EQ(item.rect.xMin, expected.xMin) << item.object->name();
    EXPECT_EQ(item.rect.yMin, expected.yMin) << item.object->name();
    EXPECT_EQ(item.rect.xMax, expected.xMax) << item.object->name();
    EXPECT_EQ(item.rect.yMax, expected.yMax) << item.object->name();
    if (item.kind == Kind::Text) {
      EXPECT_EQ(item.fontScale, ui.canvas.scaleFactor() * rect->canvasScale().y);
    }
  }
  EXPECT_EQ(list.back().object, &inNested.gameObject());
}

class DrawListChangeTest;

struct DrawListChange {
  const char* what;
  std::function<void(DrawListChangeTest&)> change;
  std::vector<std::string> drawn;
};

void PrintTo(const DrawListChange& c, std::ostream* os) { *os << c.what; }

// A board piece with its label and a panel with its title on the canvas, an empty frame and a
// switched-off badge beside them, and a pop-up on a canvas above.
class DrawListChangeTest : public UiDrawListTest, public testing::WithParamInterface<DrawListChange> {
 public:
  using UiDrawListTest::camera;
  using UiDrawListTest::ui;

  DrawListChangeTest() {
    label.AddComponent<TextMesh>().text = "x2";
    title.text = "Gold";
    badge.SetActive(false);
    overlay.AddComponent<Canvas>().sortingOrder = 1;
    ui.ImageBox("Popup", {0, 0, 100, 100}, &overlay);
  }

  // Each item by its sprite's name or its text, and its left edge in whole window pixels.
  std::vector<std::string> Placed() const {
    std::vector<std::string> placed;
    for (const UIDrawItem& item : items()) {
      placed.push_back((item.sprite ? item.sprite->name : item.text) + "@" +
                       std::to_string(std::lround(item.rect.xMin)));
    }
    return placed;
  }

  SpriteRenderer& board = WorldSprite("Board", 0);
  SpriteRenderer& piece = WorldSprite("Piece", 1);
  GameObject& label = ui.scene.CreateObject("Label", &piece.gameObject());
  GameObject& panel = ui.ImageBox("Panel", {0, 0, 300, 300}).gameObject();
  Text& title = ui.Box("Title", {0, 0, 300, 100}, &panel).AddComponent<Text>();
  GameObject& frame = ui.Box("Frame", {300, 0, 400, 100});
  GameObject& badge = ui.ImageBox("Badge", {600, 0, 700, 100}).gameObject();
  GameObject& overlay = ui.scene.CreateObject("Overlay");
};

// Each change is made after a list was built: the next list shows it.
TEST_P(DrawListChangeTest, ShowsInTheNextListBuilt) {
  ASSERT_THAT(Placed(), ElementsAre("Board@296", "Piece@296", "x2@360", "Panel@0", "Gold@0", "Popup@0"));
  GetParam().change(*this);
  EXPECT_EQ(Placed(), GetParam().drawn);
}

using T = DrawListChangeTest;

INSTANTIATE_TEST_SUITE_P(
    AfterAFrame, DrawListChangeTest,
    testing::Values(DrawListChange{"a panel switched off",
                                   [](T& t) { t.panel.SetActive(false); },
                                   {"Board@296", "Piece@296", "x2@360", "Popup@0"}},
                    DrawListChange{"a badge switched on",
                                   [](T& t) { t.badge.SetActive(true); },
                                   {"Board@296", "Piece@296", "x2@360", "Panel@0", "Gold@0", "Badge@400", "Popup@0"}},
                    DrawListChange{"a panel moved",
                                   [](T& t) { t.panel.GetComponent<RectTransform>()->anchoredPosition.x = 300.0f; },
                                   {"Board@296", "Piece@296", "x2@360", "Panel@200", "Gold@200", "Popup@0"}},
                    DrawListChange{"a title re-texted",
                                   [](T& t) { t.title.text = "Gems"; },
                                   {"Board@296", "Piece@296", "x2@360", "Panel@0", "Gems@0", "Popup@0"}},
                    DrawListChange{"a title emptied",
                                   [](T& t) { t.title.text.clear(); },
                                   {"Board@296", "Piece@296", "x2@360", "Panel@0", "Popup@0"}},
                    DrawListChange{"a panel destroyed and freed",
                                   [](T& t) {
                                     t.ui.runtime.Destroy(t.panel);
                                     t.ui.runtime.Frame(0.0f);
                                   },
                                   {"Board@296", "Piece@296", "x2@360", "Popup@0"}},
                    DrawListChange{"an image made",
                                   [](T& t) {
                                     t.ui.ImageBox("Coin", {900, 0, 1000, 100});
                                   },
                                   {"Board@296", "Piece@296", "x2@360", "Panel@0", "Gold@0", "Coin@600", "Popup@0"}},
                    DrawListChange{"an image added to the empty frame",
                                   [](T& t) { t.frame.AddComponent<Image>().sprite = MakeSprite("Frame"); },
                                   {"Board@296", "Piece@296", "x2@360", "Panel@0", "Gold@0", "Frame@200", "Popup@0"}},
                    DrawListChange{"a panel handed to the canvas above",
                                   [](T& t) { t.panel.SetParent(&t.overlay); },
                                   {"Board@296", "Piece@296", "x2@360", "Popup@0", "Panel@0", "Gold@0"}},
                    DrawListChange{"a title handed to the frame",
                                   [](T& t) { t.title.gameObject().SetParent(&t.frame); },
                                   {"Board@296", "Piece@296", "x2@360", "Panel@0", "Gold@200", "Popup@0"}},
                    DrawListChange{"the canvas above put below",
                                   [](T& t) { t.overlay.GetComponent<Canvas>()->sortingOrder = -1; },
                                   {"Board@296", "Piece@296", "x2@360", "Popup@0", "Panel@0", "Gold@0"}},
                    DrawListChange{"a piece switched off, with its label",
                                   [](T& t) { t.piece.gameObject().SetActive(false); },
                                   {"Board@296", "Panel@0", "Gold@0", "Popup@0"}},
                    DrawListChange{"a piece made transparent",
                                   [](T& t) { t.piece.color.a = 0.0f; },
                                   {"Board@296", "x2@360", "Panel@0", "Gold@0", "Popup@0"}},
                    DrawListChange{"a piece sorted below the board, with its label",
                                   [](T& t) { t.piece.sortingOrder = -1; },
                                   {"Piece@296", "x2@360", "Board@296", "Panel@0", "Gold@0", "Popup@0"}},
                    DrawListChange{"the camera switched off",
                                   [](T& t) { t.camera.gameObject().SetActive(false); },
                                   {"Panel@0", "Gold@0", "Popup@0"}},
                    DrawListChange{"another scene loaded", [](T& t) { t.ui.runtime.LoadScene("Next"); }, {}}));

}  // namespace
}  // namespace rovane
