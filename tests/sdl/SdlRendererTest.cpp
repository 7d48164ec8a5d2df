#include "sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "sdl/OffscreenWindowTest.h"
#include "sdl/PngPixels.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kBackground = SdlRenderer::kBackground;
// Allowed difference on each of red, green and blue, out of 255.
constexpr int kTolerance = 8;
constexpr int kTextSize = 48;

// With the default colour a sprite shows in its own colours, and without a sprite the rectangle is
// filled with `color`.
UIDrawItem Picture(UIDrawItem::Kind kind, Rect2D rect, std::shared_ptr<const Sprite> sprite, Color color = {}) {
  UIDrawItem item;
  item.kind = kind;
  item.rect = rect;
  item.sprite = std::move(sprite);
  item.color = color;
  return item;
}

// Sets no colour, and the tests look for such text in white. Rich text is on, so tags in `text`
// are read as markup and not drawn.
UIDrawItem TextItem(Rect2D rect, std::string text) {
  UIDrawItem item;
  item.kind = UIDrawItem::Kind::Text;
  item.rect = rect;
  item.text = std::move(text);
  item.fontSize = kTextSize;
  item.alignment = Text::Alignment::MiddleCenter;
  item.richText = true;
  return item;
}

// A small rectangle whose shade tells frames apart.
UIDrawItem Plain(std::uint64_t frame) {
  // Neighbouring frames differ by 1/256 of full red, enough for the renderer to see a changed
  // list. Shades repeat after 256 frames: frame 257 looks like frame 1.
  constexpr float kShades = 256.0f;
  return Picture(UIDrawItem::Kind::Image, {0, 0, 10, 10}, nullptr,
                 Color{static_cast<float>(frame % 256) / kShades, 0, 0, 1});
}

// Alpha is left out of the comparison.
bool IsNear(SDL_Color a, SDL_Color b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Where pixels of one colour lie within a band of rows of a frame.
struct Found {
  // The start values lie outside any frame used here, so the first matching pixel sets all four
  // edges. While `count` is 0 the edges and centres mean nothing, so tests check the count first.
  int count = 0;
  int left = 1 << 20;
  int right = -1;
  int top = 1 << 20;
  int bottom = -1;
  // Both edges are inclusive: pixels 10 to 19 have their centre at 14.5.
  float centreX() const { return static_cast<float>(left + right) / 2.0f; }
  float centreY() const { return static_cast<float>(top + bottom) / 2.0f; }
};

// `endRow` is exclusive, so the bands 0 to 100 and 100 to 200 share no row. It must not exceed the
// frame's height, because `PngPixels::At` does not check its coordinates.
Found FindColor(const PngPixels& frame, SDL_Color color, int firstRow, int endRow, int tolerance = kTolerance) {
  Found found;
  for (int y = firstRow; y < endRow; ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      if (!IsNear(frame.At(x, y), color, tolerance)) continue;
      ++found.count;
      found.left = std::min(found.left, x);
      found.right = std::max(found.right, x);
      found.top = std::min(found.top, y);
      found.bottom = std::max(found.bottom, y);
    }
  }
  return found;
}

// The renderer on an offscreen window, with sprite files of its own.
class SdlRendererTest : public OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    // The base skip leaves `window_` null, and the next lines would dereference it.
    if (IsSkipped()) return;
    std::string error;
    renderer_ = SdlRenderer::Create(*window_, error);
    // A fatal failure in `SetUp` keeps the test body from running, so the tests can use
    // `renderer_` without checking it.
    ASSERT_NE(renderer_, nullptr) << error;
  }

  // `name` is also the file name, so two drawings in one test need different names.
  std::shared_ptr<const Sprite> Svg(const std::string& name, int width, int height, const std::string& body) {
    const auto file = dir_ / (name + ".svg");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the sprite that points to it is made.
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << width << ' ' << height
                        << "\" width=\"" << width << "\" height=\"" << height << "\">" << body << "</svg>";
    return std::make_shared<Sprite>(Sprite{name, file, width, height});
  }
  std::shared_ptr<const Sprite> WhitePng(int side) {
    // The file name is fixed: a second call in the same test would replace the picture of the
    // first.
    const auto file = dir_ / "white.png";
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    IMG_SavePNG(surface.get(), file.string().c_str());
    return std::make_shared<Sprite>(Sprite{"white", file, side, side});
  }

  PngPixels Shot(const std::vector<UIDrawItem>& items) {
    // An ordinary draw, so it counts as a frame and ages the cached textures, unless the list
    // equals the one already shown.
    renderer_->Draw(items, 1.0f);
    const auto file = dir_ / "shot.png";
    std::string error;
    EXPECT_TRUE(renderer_->Screenshot(file, error)) << error;
    // The pixels are read into memory here. The next `Shot` may overwrite the file while earlier
    // results stay valid.
    return PngPixels(file);
  }

  TestDirectory dir_;
  // Destroyed before the window it draws into, which belongs to the base class.
  std::unique_ptr<SdlRenderer> renderer_;
};

TEST_F(SdlRendererTest, DrawsFilledTintedAndPlainPicturesAndChineseText) {
  const auto red = Svg("red", 8, 8, R"(<rect width="8" height="8" fill="#ff0000"/>)");
  std::vector<UIDrawItem> items = {
      Picture(UIDrawItem::Kind::Image, {0, 0, 100, 50}, red),
      Picture(UIDrawItem::Kind::Sprite, {100, 0, 200, 50}, WhitePng(4), Color{0, 1, 0, 1}),
      Picture(UIDrawItem::Kind::Image, {0, 50, 100, 100}, nullptr, Color{0, 0, 1, 0.5f}),
      TextItem({0, 100, 200, 200}, "中文"),
  };
  // Half of a picture 100 pixels wide: columns 0 to 49 are drawn and the rest stays background,
  // hence the samples at 25 and 75.
  items[0].fillAmount = 0.5f;
  const PngPixels frame = Shot(items);
  ASSERT_TRUE(frame.loaded());
  ASSERT_EQ(frame.width(), kWidth);
  ASSERT_EQ(frame.height(), kHeight);

  EXPECT_TRUE(frame.Near(25, 25, kRed, kTolerance)) << "the filled half";
  EXPECT_TRUE(frame.Near(75, 25, kBackground, kTolerance)) << "the empty half";
  EXPECT_TRUE(frame.Near(150, 25, kGreen, kTolerance)) << "white tinted green";
  // At an alpha of 0.5 each channel is the mean of background and blue. Blue has no red or green,
  // so those two are simply half the background's.
  const SDL_Color halfBlue{static_cast<Uint8>(kBackground.r / 2), static_cast<Uint8>(kBackground.g / 2),
                           static_cast<Uint8>((kBackground.b + kBlue.b) / 2), 255};
  EXPECT_TRUE(frame.Near(50, 75, halfBlue, kTolerance)) << "half-transparent blue over the background";
  EXPECT_TRUE(frame.Near(150, 75, kBackground, kTolerance));

  const Found text = FindColor(frame, kWhite, 100, 200);
  EXPECT_GT(text.count, 100) << "glyph pixels of two characters";
  // The text's rectangle runs from 0 to 200 across and from 100 to 200 down, so its middle is at
  // (100, 150). Glyphs do not fill their cells evenly, which the tolerances allow for.
  EXPECT_NEAR(text.centreX(), 100.0f, 4.0f);
  EXPECT_NEAR(text.centreY(), 150.0f, 6.0f);
  // No glyph pixel may lie above or below the text's rectangle.
  EXPECT_EQ(FindColor(frame, kWhite, 0, 100).count + FindColor(frame, kWhite, 200, kHeight).count, 0);
}

TEST_F(SdlRendererTest, ChineseCharactersHaveGlyphsOfTheirOwn) {
  // A font without them would draw the same missing-glyph box for both.
  const PngPixels first = Shot({TextItem({0, 0, 200, 100}, "中")});
  const PngPixels second = Shot({TextItem({0, 0, 200, 100}, "文")});
  ASSERT_TRUE(first.loaded() && second.loaded());
  int differing = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < kWidth; ++x) differing += IsNear(first.At(x, y), second.At(x, y), kTolerance) ? 0 : 1;
  }
  // Counted over 200 * 100 = 20000 pixels; two identical boxes would give 0.
  EXPECT_GT(differing, 100);
}

TEST_F(SdlRendererTest, RichTextColoursItsSpans) {
  const PngPixels frame = Shot({TextItem({0, 0, 200, 100}, "<color=#FF0000>红</color>白")});
  const Found red = FindColor(frame, kRed, 0, 100);
  const Found white = FindColor(frame, kWhite, 0, 100);
  // Only fully covered pixels count, since the smoothed edges of a glyph mix with the background
  // and miss the tolerance.
  EXPECT_GT(red.count, 30);
  EXPECT_GT(white.count, 30);
  EXPECT_LT(red.right, white.left) << "the red span comes first";
}

TEST_F(SdlRendererTest, ATextLearnsWhereItsLinksWereDrawnInTheirColour) {
  Text source;
  UIDrawItem item = TextItem({0, 0, 200, 100}, "白<link=0><color=#FF0000>红</color></link>白");
  // Drawing writes the link boxes back through this pointer, so `source` has to live for as long
  // as the item is drawn.
  item.source = &source;
  const PngPixels frame = Shot({item});
  ASSERT_EQ(source.shownLinks.size(), 1U);
  const Text::LinkBox& link = source.shownLinks.front();
  EXPECT_EQ(link.link, 0);
  EXPECT_EQ(link.text, "红");
  const Found red = FindColor(frame, kRed, 0, 100);
  ASSERT_GT(red.count, 30);
  // The box has to enclose the red glyph, so that a click on its visible pixels hits the link.
  EXPECT_LE(link.rect.xMin, static_cast<float>(red.left));
  EXPECT_GE(link.rect.xMax, static_cast<float>(red.right));
  EXPECT_GT(link.rect.xMin, 0.0f) << "after the first character";
  EXPECT_TRUE(link.rect.Contains(red.centreX(), red.centreY()));

  // Emptied first, so that anything written during the screenshot would show up below.
  source.shownLinks.clear();
  std::string error;
  ASSERT_TRUE(renderer_->Screenshot(dir_ / "again.png", error)) << error;
  EXPECT_TRUE(source.shownLinks.empty()) << "a screenshot redraws without telling the texts";
}

TEST_F(SdlRendererTest, SvgSpritesAreRasterisedAtTheDrawnSize) {
  // A 4-pixel drawing, half red and half blue, shown 128 pixels wide: scaling a 4-pixel raster up
  // would blur the middle over some 32 pixels.
  const auto halves =
      Svg("halves", 4, 4,
          R"(<rect width="2" height="4" fill="#ff0000"/><rect x="2" width="2" height="4" fill="#0000ff"/>)");
  const PngPixels frame = Shot({Picture(UIDrawItem::Kind::Sprite, {0, 0, 128, 128}, halves)});
  // The colours meet at x = 64, and the samples lie only 3 pixels left and 2 pixels right of it,
  // well inside the blur a stretched raster would have.
  EXPECT_TRUE(frame.Near(61, 64, kRed, kTolerance));
  EXPECT_TRUE(frame.Near(66, 64, kBlue, kTolerance));

  // The raster made for 128 pixels is still kept, so this much smaller size brings the count to
  // two.
  renderer_->Draw({Picture(UIDrawItem::Kind::Sprite, {0, 0, 40, 40}, halves)}, 1.0f);
  EXPECT_EQ(renderer_->sprites().size(), 2u) << "one raster per size bucket";
  renderer_->Draw({Picture(UIDrawItem::Kind::Sprite, {0, 0, 39, 39}, halves)}, 1.0f);
  EXPECT_EQ(renderer_->sprites().size(), 2u) << "a near size uses the same raster";
  // One draw more than the number of frames a raster is kept. `Plain` uses no sprite, and its
  // changing shade makes each draw a real frame; a repeated list would be skipped and nothing
  // would age.
  for (std::uint64_t i = 0; i <= SpriteTextures::kKeepFrames; ++i) renderer_->Draw({Plain(i)}, 1.0f);
  EXPECT_EQ(renderer_->sprites().size(), 0u) << "unused rasters are dropped";
}

TEST_F(SdlRendererTest, PicturesAgeByTheGamesFramesThoughNoneIsPresented) {
  renderer_->Draw({Picture(UIDrawItem::Kind::Sprite, {0, 0, 40, 40},
                           Svg("red", 8, 8, R"(<rect width="8" height="8" fill="#ff0000"/>)"))},
                  1.0f);
  ASSERT_EQ(renderer_->sprites().size(), 1u);
  const std::vector<UIDrawItem> still = {Plain(0)};
  renderer_->Draw(still, 1.0f);
  const std::uint64_t presented = renderer_->frameCount();
  for (std::uint64_t i = 0; i < SpriteTextures::kKeepFrames; ++i) renderer_->Draw(still, 1.0f);
  EXPECT_EQ(renderer_->frameCount(), presented) << "a frame like the one shown is not presented";
  EXPECT_EQ(renderer_->sprites().size(), 0u) << "the picture no longer drawn went all the same";
}

// Stripes one pixel wide stay crisp only in a raster of the drawn size: from the 64-pixel bucket's
// raster, scaled down to 40, they blur into purple.
TEST_F(SdlRendererTest, AnSvgDrawnAtOneSizeAgainIsRasterisedAtExactlyThatSize) {
  std::string stripes;
  for (int x = 0; x < 40; x += 2) {
    stripes += "<rect x=\"" + std::to_string(x) + "\" width=\"1\" height=\"40\" fill=\"#ff0000\"/><rect x=\"" +
               std::to_string(x + 1) + "\" width=\"1\" height=\"40\" fill=\"#0000ff\"/>";
  }
  const auto striped = Svg("stripes", 40, 40, stripes);
  const std::vector<UIDrawItem> items = {Picture(UIDrawItem::Kind::Sprite, {0, 0, 40, 40}, striped)};
  const auto crispColumns = [](const PngPixels& frame) {
    int crisp = 0;
    for (int x = 0; x < 40; ++x) crisp += frame.Near(x, 20, x % 2 == 0 ? kRed : kBlue, kTolerance) ? 1 : 0;
    return crisp;
  };
  EXPECT_LT(crispColumns(Shot(items)), 20) << "drawn once: the bucket's raster, scaled";
  window_->RequestRedraw();
  EXPECT_EQ(crispColumns(Shot(items)), 40) << "drawn again at that size: its own raster";
  EXPECT_EQ(renderer_->sprites().size(), 1u) << "the bucket's raster went";
}

TEST_F(SdlRendererTest, ChangingTextsDoNotPileUpTextures) {
  // Twice the keeping time, so that the texts of the first half are due to be dropped before the
  // loop ends.
  const int frames = 2 * static_cast<int>(TextTextures::kKeepFrames);
  for (int i = 0; i < frames; ++i) renderer_->Draw({TextItem({0, 0, 200, 100}, std::to_string(i))}, 1.0f);
  // The text of the current frame plus those of the `kKeepFrames` frames before it.
  EXPECT_LE(renderer_->texts().size(), TextTextures::kKeepFrames + 1);
  EXPECT_EQ(renderer_->frameCount(), static_cast<std::uint64_t>(frames));
}

TEST_F(SdlRendererTest, AFrameLikeTheOneShownIsNotDrawnAgainUnlessTheWindowLostIt) {
  const auto red = Svg("red", 8, 8, R"(<rect width="8" height="8" fill="#ff0000"/>)");
  const std::vector<UIDrawItem> items = {Picture(UIDrawItem::Kind::Image, {0, 0, 100, 50}, red),
                                         TextItem({0, 100, 200, 200}, "金")};
  renderer_->Draw(items, 1.0f);
  // The same list at the same scale leaves the frame count at 1.
  renderer_->Draw(items, 1.0f);
  EXPECT_EQ(renderer_->frameCount(), 1u);
  // Stands for a window that lost its picture: the unchanged list must then be drawn once more.
  window_->RequestRedraw();
  renderer_->Draw(items, 1.0f);
  EXPECT_EQ(renderer_->frameCount(), 2u);
  std::vector<UIDrawItem> moved = items;
  moved[0].fillAmount = 0.5f;
  renderer_->Draw(moved, 1.0f);
  EXPECT_EQ(renderer_->frameCount(), 3u);
  renderer_->Draw(moved, 2.0f);
  EXPECT_EQ(renderer_->frameCount(), 4u) << "rich-text sizes change with the scale";

  // The screenshot is the frame on screen, however long it has been there.
  renderer_->Draw(moved, 2.0f);
  const auto file = dir_ / "kept.png";
  std::string error;
  // The draw just before was skipped as unchanged, so the picture must come from the earlier
  // frame, with its half-filled rectangle and its text.
  ASSERT_TRUE(renderer_->Screenshot(file, error)) << error;
  const PngPixels frame(file);
  EXPECT_TRUE(frame.Near(25, 25, kRed, kTolerance));
  EXPECT_TRUE(frame.Near(75, 25, kBackground, kTolerance));
  EXPECT_GT(FindColor(frame, kWhite, 100, 200).count, 30);
}

// Changes of a few items redraw only where they were and are: the frame then is the one a full
// draw of the same list gives, pixel for pixel.
TEST_F(SdlRendererTest, AFrameThatChangesLittleRedrawsOnlyThatAndLooksAsIfDrawnWhole) {
  const auto red = Svg("red", 8, 8, R"(<rect width="8" height="8" fill="#ff0000"/>)");
  std::vector<UIDrawItem> items = {Picture(UIDrawItem::Kind::Image, {0, 0, 200, 150}, red),
                                   Picture(UIDrawItem::Kind::Image, {20, 20, 40, 40}, nullptr, Color{0, 0, 1, 1}),
                                   TextItem({0, 160, 200, 220}, "12"), TextItem({0, 230, 200, 290}, "金")};
  renderer_->Draw(items, 1.0f);
  // The number belongs to the latest frame and is not a running total: it falls below half for the
  // partial frame and returns to this value for the full one. A first frame covers all 200 * 300 =
  // 60000 pixels.
  const std::uint64_t whole = renderer_->drawnPixels();
  EXPECT_EQ(whole, static_cast<std::uint64_t>(kWidth * kHeight));

  items[1].rect = {120, 90, 140, 110};  // the blue square moves
  items[2].text = "13";                 // a number changes
  items.pop_back();                     // a text goes
  const PngPixels partial = Shot(items);
  // The changed rectangles come to 400 + 400 for the square's old and new place and 12000 for each
  // of the two texts. That is 24800 pixels, less than half of 60000.
  EXPECT_LT(renderer_->drawnPixels(), whole / 2);

  // Without this the second `Shot` would find the list unchanged and skip the draw, and the
  // partial frame would be compared with itself.
  window_->RequestRedraw();
  const PngPixels full = Shot(items);
  EXPECT_EQ(renderer_->drawnPixels(), whole);
  int differing = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) differing += IsNear(partial.At(x, y), full.At(x, y), 2) ? 0 : 1;
  }
  // Compared over the whole window, so that a stale pixel outside the redrawn places is found as
  // well.
  EXPECT_EQ(differing, 0);
  EXPECT_TRUE(partial.Near(30, 30, kRed, kTolerance)) << "where the square was, the picture under it again";
  EXPECT_TRUE(partial.Near(130, 100, kBlue, kTolerance));
  EXPECT_EQ(FindColor(partial, kWhite, 230, 290).count, 0) << "the text that went is gone";
}

// Pop-ups over many pieces at once: each changed spot is drawn on its own, not the rectangle around
// them all, and the frame is still the one a full draw gives.
TEST_F(SdlRendererTest, ManyChangesApartRedrawOnlyTheirOwnSpots) {
  constexpr int kSpots = 20;
  const auto red = Svg("red", 8, 8, R"(<rect width="8" height="8" fill="#ff0000"/>)");
  std::vector<UIDrawItem> items = {Picture(UIDrawItem::Kind::Image, {0, 0, kWidth, kHeight}, red)};
  // Four spots a row, 50 pixels apart, in rows 60 pixels apart.
  for (int i = 0; i < kSpots; ++i) {
    const int row = i / 4;
    const auto x = static_cast<float>(i % 4 * 50);
    const auto y = static_cast<float>(row * 60);
    items.push_back(Picture(UIDrawItem::Kind::Image, {x, y, x + 10, y + 10}, nullptr, Color{0, 0, 1, 1}));
  }
  renderer_->Draw(items, 1.0f);
  for (int i = 1; i <= kSpots; ++i) items[static_cast<std::size_t>(i)].color = Color{0, 1, 0, 1};
  const PngPixels partial = Shot(items);
  // A spot and the pixel of filtering around it.
  EXPECT_LE(renderer_->drawnPixels(), static_cast<std::uint64_t>(kSpots * 12 * 12));
  window_->RequestRedraw();
  const PngPixels full = Shot(items);
  int differing = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) differing += IsNear(partial.At(x, y), full.At(x, y), 2) ? 0 : 1;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_TRUE(partial.Near(155, 245, kGreen, kTolerance));
  EXPECT_TRUE(partial.Near(30, 30, kRed, kTolerance));
}

TEST_F(SdlRendererTest, AHiddenWindowIsNotDrawnAndIsDrawnWholeWhenShownAgain) {
  // Each step uses another shade, so an unchanged list cannot be the reason why the hidden draws
  // add no frame.
  std::vector<UIDrawItem> items = {Plain(1)};
  renderer_->Draw(items, 1.0f);
  SDL_HideWindow(window_->sdlWindow());
  ASSERT_FALSE(window_->Showing());
  items = {Plain(2)};
  renderer_->Draw(items, 1.0f);
  items = {Plain(3)};
  renderer_->Draw(items, 1.0f);
  EXPECT_EQ(renderer_->frameCount(), 1u);

  SDL_ShowWindow(window_->sdlWindow());
  // The same list as in the last hidden draw. It never reached the screen, so it must not pass for
  // the frame already shown.
  renderer_->Draw(items, 1.0f);
  EXPECT_EQ(renderer_->frameCount(), 2u);
  EXPECT_EQ(renderer_->drawnPixels(), static_cast<std::uint64_t>(kWidth * kHeight));
}

TEST_F(SdlRendererTest, ACaptionThatShrinksToFitStaysInsideItsRectangle) {
  // 80 pixels wide and 50 high, with its middle at x = 90.
  const Rect2D button{50, 100, 130, 150};
  UIDrawItem caption = TextItem(button, "Fusionar");
  caption.bold = true;
  const Found spilling = FindColor(Shot({caption}), kWhite, 100, 150);
  ASSERT_GT(spilling.count, 0);
  // The text is centred, so one that is too wide sticks out past the left edge. This shows that
  // the shrinking below has something to do.
  EXPECT_LT(spilling.left, 50) << "the word is wider than the button at its own size";

  caption.shrinkToFit = true;
  const Found fitted = FindColor(Shot({caption}), kWhite, 100, 150);
  ASSERT_GT(fitted.count, 0);
  EXPECT_GE(fitted.left, 50);
  EXPECT_LE(fitted.right, 130);
  EXPECT_NEAR(fitted.centreX(), 90.0f, 3.0f);

  UIDrawItem small = TextItem(button, "OK");
  // Smaller than the usual 48 so that "OK" fits the 80 pixels, which lets the two draws below
  // differ in the flag alone.
  small.fontSize = 30.0f;
  small.shrinkToFit = true;
  const Found kept = FindColor(Shot({small}), kWhite, 100, 150);
  UIDrawItem plain = small;
  plain.shrinkToFit = false;
  const Found unshrunk = FindColor(Shot({plain}), kWhite, 100, 150);
  EXPECT_EQ(kept.right - kept.left, unshrunk.right - unshrunk.left) << "a caption that fits keeps its size";
}

TEST_F(SdlRendererTest, AnOutlinedTextHasARingOfItsOutlineColourAroundItsGlyphs) {
  UIDrawItem text = TextItem({0, 100, 200, 200}, "88");
  text.outline = 3.0f;
  text.outlineColor = Color{0, 0, 1, 1};
  const PngPixels frame = Shot({text});
  const Found glyphs = FindColor(frame, kWhite, 100, 200);
  // A wider tolerance than usual, because the ring is only 3 pixels thick and much of it blends
  // into the glyphs or the background.
  const Found ring = FindColor(frame, kBlue, 100, 200, 40);
  ASSERT_GT(glyphs.count, 0);
  ASSERT_GT(ring.count, 0);
  EXPECT_LT(ring.left, glyphs.left);
  EXPECT_GT(ring.right, glyphs.right);
  EXPECT_LT(ring.top, glyphs.top);
}

TEST_F(SdlRendererTest, AGrowingWorldTextIsStretchedFromOneTexture) {
  int previousWidth = 0;
  for (const float stretch : {1.0f, 1.25f, 1.5f}) {
    // A rectangle without width or height: the text is centred on the point (100, 150) and reaches
    // beyond it, so the whole frame is searched.
    UIDrawItem text = TextItem({100, 150, 100, 150}, "417.70");
    // Size and stretch grow together: 24, 30 and 36 divided by their stretch are 24 each time. The
    // text can thus be kept as one texture at size 24 and enlarged while drawing.
    text.fontSize = 24.0f * stretch;
    text.stretch = stretch;
    const Found drawn = FindColor(Shot({text}), kWhite, 0, kHeight);
    ASSERT_GT(drawn.count, 0);
    EXPECT_GT(drawn.right - drawn.left, previousWidth);
    previousWidth = drawn.right - drawn.left;
  }
  // Three different widths on screen, yet one cached texture.
  EXPECT_EQ(renderer_->texts().size(), 1u);
}

TEST_F(SdlRendererTest, NoScreenshotBeforeTheFirstFrame) {
  std::string error;
  // The attempt has to fail with a reason and leave no file behind.
  EXPECT_FALSE(renderer_->Screenshot(dir_ / "none.png", error));
  EXPECT_NE(error.find("no frame"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "none.png"));
}

}  // namespace
}  // namespace rovane
