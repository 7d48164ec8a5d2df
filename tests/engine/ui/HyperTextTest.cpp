/*
 * Checks how clickable ranges inside a text are built, matched to the pointer and dropped when the
 * text changes. The fixture fills a Text, has WordLinks turn its words into ranges and runs one
 * frame. No renderer runs here, so a test that clicks first puts link boxes into the text's
 * shownLinks with Drawn; a click is matched against those boxes and the link's action appends to
 * clicked.
 */
#include "engine/ui/HyperText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"

namespace rovane {
namespace {

const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// Links each of its words at the word's first place in the text, and records the clicks.
class WordLinks : public HyperText {
 public:
  std::vector<std::string> words;
  std::vector<std::string> clicked;
  int rebuilds = 0;

 protected:
  // Link numbers follow the order of the AddLink calls. A word that is not found takes no number,
  // so the words after it move down by one.
  void AddListeners() override {
    ++rebuilds;
    for (const std::string& word : words) {
      const std::string& text = label()->text;
      const std::size_t at = text.find(word);
      // Offset and length count bytes, as std::string does. The action holds its own copy of the
      // word.
      if (at != std::string::npos) AddLink(at, word.size(), kBlue, [this, word] { clicked.push_back(word); });
    }
  }
};

class HyperTextTest : public ::testing::Test {
 protected:
  HyperTextTest() {
    GameObject& object = ui.Box("consent", {100, 100, 900, 500});
    text = &object.AddComponent<Text>();
    text->text = "agree to 《隐私政策》 and 《用户协议》";
    links = &object.AddComponent<WordLinks>();
    links->words = {"《隐私政策》", "《用户协议》", "missing"};
    links->Rebuild();
    ui.runtime.Frame(0.0f);
  }
  // Where a renderer would have drawn link `link`: a box of the text's rectangle, in canvas units.
  void Drawn(int link, const Rect2D& canvasBox) {
    const Vector3 low = ui.Screen(canvasBox.xMin, canvasBox.yMin);
    const Vector3 high = ui.Screen(canvasBox.xMax, canvasBox.yMax);
    // Canvas y grows upwards and window y downwards, so the canvas's top edge gives yMin: {200,
    // 300, 400, 350} becomes {100, 785, 200, 810} in the 540 x 960 window.
    text->shownLinks.push_back(Text::LinkBox{link, {low.x, high.y, high.x, low.y}, ""});
  }
  void Click(float x, float y) {
    ui.runtime.ui().Down(ui.Screen(x, y).x, ui.Screen(x, y).y);
    ui.runtime.ui().Up(ui.Screen(x, y).x, ui.Screen(x, y).y);
  }

  UiScene ui;
  Text* text = nullptr;
  WordLinks* links = nullptr;
};

TEST_F(HyperTextTest, TheTextsLinksAreItsRangesFoundInItAndTheTextTakesThePointer) {
  ASSERT_EQ(text->links.size(), 2U) << "a word not in the text gets no link";
  EXPECT_EQ(text->text.substr(text->links[0].start, text->links[0].length), "《隐私政策》");
  EXPECT_EQ(text->text.substr(text->links[1].start, text->links[1].length), "《用户协议》");
  EXPECT_EQ(text->links[1].color, kBlue);
  EXPECT_TRUE(text->raycastTarget);
  EXPECT_TRUE(links->ClickLink(1));
  EXPECT_FALSE(links->ClickLink(2));
  EXPECT_EQ(links->clicked, std::vector<std::string>{"《用户协议》"});
}

TEST_F(HyperTextTest, AClickCallsTheLinkDrawnUnderThePointerAndNothingElse) {
  Drawn(0, {200, 300, 400, 350});
  Drawn(1, {500, 300, 700, 350});
  Click(300, 320);
  Click(600, 320);
  // In the gap between the boxes; the next click is below both, though still on the text.
  Click(450, 320);
  Click(300, 200);
  EXPECT_EQ(links->clicked, (std::vector<std::string>{"《隐私政策》", "《用户协议》"}));
}

TEST_F(HyperTextTest, ANewTextRebuildsTheRangesAndForgetsWhereTheOldOnesWere) {
  Drawn(0, {200, 300, 400, 350});
  const int before = links->rebuilds;
  ui.runtime.Frame(0.0f);
  EXPECT_EQ(links->rebuilds, before) << "an unchanged text keeps its ranges";
  text->text = "《用户协议》 only";
  ui.runtime.Frame(0.0f);
  EXPECT_EQ(links->rebuilds, before + 1);
  ASSERT_EQ(text->links.size(), 1U);
  EXPECT_EQ(text->links[0].start, 0U);
  EXPECT_TRUE(text->shownLinks.empty());
  EXPECT_TRUE(links->ClickLink(0));
  EXPECT_EQ(links->clicked, std::vector<std::string>{"《用户协议》"});
}

}  // namespace
}  // namespace rovane
