#include "framework/ui/UiLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace rovane {
namespace {

constexpr const char* kSource = "ui/test.toml";

// A layout built under one root, with the shipped sprites.
class UiLayoutTest : public ::testing::Test {
 protected:
  std::optional<UiLayout> Build(const std::string& text) {
    return UiLayout::Build(text, kSource, root, resources, error);
  }

  Runtime runtime;
  Scene& scene = runtime.LoadScene("Layout");
  GameObject& root = scene.CreateObject("Root");
  Resources resources{ROVANE_DATA_DIR};
  std::string error;
};

TEST_F(UiLayoutTest, BuildsTheWidgetsWithTheirPartsAndTheDefaultsOfAbsentKeys) {
  const std::optional<UiLayout> layout = Build(R"(
[[widget]]
name = "panel"
anchor_min = [0, 0]
anchor_max = [1, 1]
size = [0, 0]
color = "#00000080"

[[widget]]
name = "title"
parent = "panel"
pos = [10, -20.5]
text = "Hi"
font_size = 40
align = "UpperLeft"

[[widget]]
name = "ok"
parent = "panel"
image = "UI/Art/Main/Panel_Round"
button = true
active = false
)");
  ASSERT_TRUE(layout) << error;
  EXPECT_EQ(error, "");

  GameObject* panel = layout->Find("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->parent(), &root);
  const auto* panelRect = panel->GetComponent<RectTransform>();
  ASSERT_NE(panelRect, nullptr);
  EXPECT_EQ(panelRect->anchorMax, (Vector3{1.0f, 1.0f, 0.0f}));
  EXPECT_EQ(panelRect->sizeDelta, Vector3{});
  const auto* tint = panel->GetComponent<Image>();
  ASSERT_NE(tint, nullptr);
  EXPECT_EQ(tint->sprite, nullptr);
  EXPECT_EQ(tint->color, (Color{0.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
  EXPECT_TRUE(tint->raycastTarget);
  EXPECT_EQ(panel->GetComponent<Text>(), nullptr);

  GameObject* title = layout->Find("title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->parent(), panel);
  const auto* titleRect = title->GetComponent<RectTransform>();
  ASSERT_NE(titleRect, nullptr);
  EXPECT_EQ(titleRect->anchorMin, (Vector3{0.5f, 0.5f, 0.0f}));
  EXPECT_EQ(titleRect->pivot, (Vector3{0.5f, 0.5f, 0.0f}));
  EXPECT_EQ(titleRect->anchoredPosition, (Vector3{10.0f, -20.5f, 0.0f}));
  EXPECT_EQ(titleRect->sizeDelta, (Vector3{100.0f, 100.0f, 0.0f}));
  const auto* text = title->GetComponent<Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "Hi");
  EXPECT_EQ(text->fontSize, 40);
  EXPECT_EQ(text->alignment, Text::Alignment::UpperLeft);
  EXPECT_EQ(text->color, Color{});
  EXPECT_FALSE(text->bold);
  EXPECT_EQ(title->GetComponent<Image>(), nullptr);

  GameObject* ok = layout->Find("ok");
  ASSERT_NE(ok, nullptr);
  const auto* face = ok->GetComponent<Image>();
  ASSERT_NE(face, nullptr);
  EXPECT_NE(face->sprite, nullptr);
  EXPECT_EQ(face->color, Color{});
  const auto* button = ok->GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->targetGraphic, face);
  EXPECT_FALSE(ok->activeSelf());
  EXPECT_TRUE(title->activeSelf());
}

TEST_F(UiLayoutTest, ASliderAndAnInputGetTheirPartsTheInputTypingIntoItsOwnText) {
  const std::optional<UiLayout> layout = Build(R"(
[[widget]]
name = "volume"
color = "#333333"
slider = true

[[widget]]
name = "code"
color = "#FFFFFF"
text = ""
input = true
)");
  ASSERT_TRUE(layout) << error;
  const auto* slider = layout->Find("volume")->GetComponent<Slider>();
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->minValue, 0.0f);
  EXPECT_EQ(slider->maxValue, 1.0f);
  EXPECT_EQ(layout->Find("volume")->GetComponent<Button>(), nullptr);
  GameObject* code = layout->Find("code");
  const auto* field = code->GetComponent<InputField>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->textComponent, code->GetComponent<Text>());
  EXPECT_EQ(layout->Find("volume")->GetComponent<InputField>(), nullptr);
}

TEST_F(UiLayoutTest, ASyntaxErrorNamesTheFileAndTheLine) {
  EXPECT_FALSE(Build("[[widget]]\nname = \"a\"\nsize = [1, \n"));
  EXPECT_THAT(error, ::testing::StartsWith("ui/test.toml:3: ")) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST_F(UiLayoutTest, AnErrorQuotingTheFileStaysOneLine) {
  const char* const layouts[] = {
      "[[widget]]\nname = \"a\"\nactive = fa\n",    // the parser quotes the line break it saw
      "[[widget]]\nname = \"a\\nb\"\nbogus = 1\n",  // a widget name holding a line break
      "[[widget]]\nname = \"a\"\n\"x\\ry\" = 1\n",  // an unknown key holding a carriage return
  };
  for (const char* layout : layouts) {
    EXPECT_FALSE(Build(layout)) << layout;
    EXPECT_THAT(error, ::testing::StartsWith("ui/test.toml:3: ")) << error;
    EXPECT_EQ(error.find_first_of("\n\r"), std::string::npos) << error;
  }
}

struct BrokenCase {
  const char* what;
  const char* layout;
  const char* message;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

class BrokenLayoutTest : public UiLayoutTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLayoutTest, StopsWithOneLineNamingTheLineTheWidgetAndTheKey) {
  EXPECT_FALSE(Build(GetParam().layout));
  EXPECT_EQ(error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLayoutTest,
    ::testing::Values(
        BrokenCase{"entries that are not tables", "widget = [1, 2]",
                   "ui/test.toml:1: widget #1: 1 is not a [[widget]] table"},
        BrokenCase{"a misspelled key", "[[widget]]\nname = \"top\"\ntext = \"\"\nfontsize = 40\n",
                   "ui/test.toml:4: widget 'top': unknown key 'fontsize' (did you mean 'font_size'?)"},
        BrokenCase{"a key no widget has", "[[widget]]\nname = \"top\"\nrotation = 90\n",
                   "ui/test.toml:3: widget 'top': unknown key 'rotation'"},
        BrokenCase{"a text for a number", "[[widget]]\nname = \"top\"\nfont_size = \"40\"\n",
                   "ui/test.toml:3: widget 'top': 'font_size' must be a whole number, not \"40\""},
        BrokenCase{"a font too small to read", "[[widget]]\nname = \"top\"\ntext = \"\"\nfont_size = 23\n",
                   "ui/test.toml:4: widget 'top': font_size 23 is below the smallest readable size, 24 (12 pixels on a "
                   "540 x 960 screen)"},
        BrokenCase{"a number for a name", "[[widget]]\nname = \"top\"\n[[widget]]\nname = 7\n",
                   "ui/test.toml:4: widget #2: 'name' must be a text, not 7"},
        BrokenCase{"a missing name", "[[widget]]\nname = \"top\"\n[[widget]]\nsize = [1, 1]\n",
                   "ui/test.toml:3: widget #2: the key 'name' is missing"},
        BrokenCase{"three numbers for a pair", "[[widget]]\nname = \"top\"\npos = [1, 2, 3]\n",
                   "ui/test.toml:3: widget 'top': 'pos' must be two numbers [x, y], not [1, 2, 3]"},
        BrokenCase{"a text inside a pair", "[[widget]]\nname = \"top\"\nsize = [10, \"wide\"]\n",
                   "ui/test.toml:3: widget 'top': 'size' must be two numbers [x, y], not [10, \"wide\"]"},
        BrokenCase{"a colour that does not parse", "[[widget]]\nname = \"top\"\ncolor = \"#12\"\n",
                   "ui/test.toml:3: widget 'top': 'color' must be a colour \"#RGB\", \"#RRGGBB\" or \"#RRGGBBAA\", "
                   "not \"#12\""},
        BrokenCase{"an unknown alignment", "[[widget]]\nname = \"top\"\ntext = \"\"\nalign = \"Middle\"\n",
                   "ui/test.toml:4: widget 'top': 'align' must be an alignment (UpperLeft, UpperCenter, UpperRight, "
                   "MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight), not \"Middle\""},
        BrokenCase{"a text key on a widget without a text", "[[widget]]\nname = \"top\"\nbold = true\n",
                   "ui/test.toml:3: widget 'top': 'bold' goes with a text: give 'text' or 'font_size' as well"},
        BrokenCase{"a button without an image", "[[widget]]\nname = \"top\"\nbutton = true\n",
                   "ui/test.toml:3: widget 'top': a button needs an image to press: give 'image' or 'color' as well"},
        BrokenCase{"a slider without an image", "[[widget]]\nname = \"top\"\nslider = true\n",
                   "ui/test.toml:3: widget 'top': a slider needs an image to press: give 'image' or 'color' as well"},
        BrokenCase{"an input without a text", "[[widget]]\nname = \"top\"\ncolor = \"#FFF\"\ninput = true\n",
                   "ui/test.toml:4: widget 'top': an input shows what is typed in its text: give 'text' or "
                   "'font_size' as well"},
        BrokenCase{"a sprite that does not exist", "[[widget]]\nname = \"top\"\nimage = \"UI/None\"\n",
                   "ui/test.toml:3: widget 'top': image 'UI/None' does not exist"},
        BrokenCase{"a parent below", "[[widget]]\nname = \"top\"\nparent = \"low\"\n[[widget]]\nname = \"low\"\n",
                   "ui/test.toml:3: widget 'top': parent 'low' is not a widget above it"},
        BrokenCase{"a name used twice", "[[widget]]\nname = \"top\"\n[[widget]]\nname = \"top\"\n",
                   "ui/test.toml:4: widget 'top': the name is used twice"},
        BrokenCase{"a misspelled entry array", "[[widget]]\nname = \"top\"\n[[widgets]]\nname = \"low\"\n",
                   "ui/test.toml:3: unknown key 'widgets' (a layout holds only [[widget]] entries)"},
        BrokenCase{"no widgets", "# empty\n", "ui/test.toml: no [[widget]] entries"}));

}  // namespace
}  // namespace rovane
