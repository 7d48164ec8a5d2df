#include "engine/ui/UIEventSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"

namespace rovane {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using Log = std::vector<std::string>;

class UiEventTest : public testing::Test {
 protected:
  // True when the UI takes the press; false leaves it free for something behind the UI.
  bool Down(float x, float y) { return ui.runtime.ui().Down(ui.Screen(x, y).x, ui.Screen(x, y).y); }
  void Move(float x, float y) { ui.runtime.ui().Move(ui.Screen(x, y).x, ui.Screen(x, y).y); }
  void Up(float x, float y) { ui.runtime.ui().Up(ui.Screen(x, y).x, ui.Screen(x, y).y); }
  // An empty name stands for no hit, so a miss can be listed in a table of expected names.
  std::string HitName(float x, float y) {
    const Graphic* hit = ui.runtime.ui().HitTest(ui.Screen(x, y).x, ui.Screen(x, y).y);
    return hit == nullptr ? "" : hit->gameObject().name();
  }

  UiScene ui;
};

struct HitCase {
  float x;
  float y;
  const char* hit;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ") -> " << c.hit; }

// Panel with a child, a later sibling overlapping it, a text over that sibling that lets the pointer
// through, a hidden image and a transparent blocker.
class HitTestTest : public UiEventTest, public testing::WithParamInterface<HitCase> {
 protected:
  // Siblings are drawn in the order they are created here, so the later ones lie on top. Child's
  // box is measured from Panel's bottom-left corner, which puts it at 150..250 on the canvas.
  HitTestTest() {
    GameObject& panel = ui.ImageBox("Panel", {100, 100, 600, 600}).gameObject();
    ui.ImageBox("Child", {50, 50, 150, 150}, &panel);
    ui.ImageBox("Front", {400, 400, 800, 800});
    ui.Box("Label", {450, 450, 550, 550}).AddComponent<Text>().text = "passes through";
    ui.ImageBox("Hidden", {700, 100, 900, 300}).gameObject().SetActive(false);
    ui.ImageBox("Blocker", {100, 1000, 300, 1200}).color.a = 0.0f;
    Image& ghost = ui.ImageBox("Ghost", {100, 1000, 300, 1200});
    // Ghost covers Blocker exactly and is drawn after it, so a hit on Blocker shows that a graphic
    // with this switch off is passed over.
    ghost.raycastTarget = false;
  }
};

TEST_P(HitTestTest, TheLastDrawnRaycastTargetUnderThePointWins) {
  const HitCase& c = GetParam();
  EXPECT_EQ(HitName(c.x, c.y), c.hit);
}

INSTANTIATE_TEST_SUITE_P(Points, HitTestTest,
                         testing::Values(HitCase{500, 500, "Front"},  // over Panel, under a Text
                                         HitCase{200, 200, "Child"}, HitCase{300, 300, "Panel"},
                                         HitCase{800, 200, ""},          // only the inactive image
                                         HitCase{200, 1100, "Blocker"},  // invisible, but a target
                                         HitCase{1000, 1500, ""}));

TEST_F(UiEventTest, AHigherSortingOrderCanvasIsHitFirstWhateverTheHierarchy) {
  ui.ImageBox("Main", {0, 0, 500, 500});
  GameObject& overlayRoot = ui.scene.CreateObject("Overlay");
  auto& overlay = overlayRoot.AddComponent<Canvas>();
  // The second canvas needs the same window size as the first, or the same pointer position would
  // mean different canvas units on each.
  overlay.SetScreenSize(UiScene::kWindowWidth, UiScene::kWindowHeight);
  overlay.sortingOrder = -1;
  ui.ImageBox("Popup", {200, 200, 300, 300}, &overlayRoot);
  EXPECT_EQ(HitName(250, 250), "Main");
  overlay.sortingOrder = 1;
  EXPECT_EQ(HitName(250, 250), "Popup");
  // Outside Popup's own box the upper canvas has nothing to hit, and the search goes on to the
  // canvas below.
  EXPECT_EQ(HitName(400, 400), "Main");
  overlayRoot.SetActive(false);
  EXPECT_EQ(HitName(250, 250), "Main");
}

TEST_F(UiEventTest, EachHitTestSeesTheTreeAsItIsThen) {
  Image& panel = ui.ImageBox("Panel", {0, 0, 200, 200});
  GameObject& shelf = ui.Box("Shelf", {0, 0, 1080, 1920});
  shelf.SetActive(false);
  GameObject* blocker = nullptr;
  const struct {
    const char* what;
    std::function<void()> change;
    const char* at100;
    const char* at500;
  } steps[] = {
      {"as made", [] {}, "Panel", ""},
      {"moved",
       [&] {
         panel.gameObject().GetComponent<RectTransform>()->anchoredPosition = {400, 400, 0};
       },
       "", "Panel"},
      {"covered by an image made later",
       [&] {
         blocker = &ui.ImageBox("Blocker", {400, 400, 600, 600}).gameObject();
       },
       "", "Blocker"},
      {"uncovered, the cover destroyed",
       [&] {
         ui.runtime.Destroy(*blocker);
         ui.runtime.Frame(0.0f);
       },
       "", "Panel"},
      {"not a target any more", [&] { panel.raycastTarget = false; }, "", ""},
      {"a target again, under a switched-off shelf",
       [&] {
         panel.raycastTarget = true;
         panel.gameObject().SetParent(&shelf);
       },
       "", ""},
      {"the shelf switched on", [&] { shelf.SetActive(true); }, "", "Panel"},
  };
  for (const auto& step : steps) {
    step.change();
    EXPECT_EQ(HitName(100, 100), step.at100) << step.what;
    EXPECT_EQ(HitName(500, 500), step.at500) << step.what;
  }
}

// Where a press goes down and comes up, in canvas units, and how many clicks that must give.
struct PressCase {
  const char* what;
  Vector3 down;
  Vector3 up;
  int clicks;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.what; }

// A button with an icon inside it, and another image elsewhere.
class ButtonPressTest : public UiEventTest, public testing::WithParamInterface<PressCase> {
 protected:
  ButtonPressTest() {
    button.targetGraphic = &face;
    button.onClick.Subscribe([this] { ++clicks; });
    // The icon is an image of its own and is hit before the face, but it has no Button, so a press
    // on it has to find the one on its parent.
    ui.ImageBox("Icon", {20, 20, 60, 60}, &face.gameObject());
    ui.ImageBox("Other", {500, 500, 600, 600});
  }

  // The button is added to the face's object, so the face must be declared first: members are
  // initialised in order of declaration.
  Image& face = ui.ImageBox("Ok", {100, 100, 300, 200});
  Button& button = face.gameObject().AddComponent<Button>();
  int clicks = 0;
};

constexpr Vector3 kOnButton{200, 150, 0};
// The icon starts 20 units inside the face, so it covers 120..160 on both axes.
constexpr Vector3 kOnIcon{140, 140, 0};
constexpr Vector3 kOnOther{550, 550, 0};
constexpr Vector3 kOnNothing{900, 900, 0};

// Press and release are compared by the button they lead to, not by the graphic hit, so going from
// face to icon still counts as one click.
TEST_P(ButtonPressTest, ClicksOnlyWhenPressAndReleaseAreBothOnTheButton) {
  const PressCase& c = GetParam();
  Down(c.down.x, c.down.y);
  Up(c.up.x, c.up.y);
  EXPECT_EQ(clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(Presses, ButtonPressTest,
                         testing::Values(PressCase{"on it", kOnButton, kOnButton, 1},
                                         PressCase{"released on its icon", kOnButton, kOnIcon, 1},
                                         PressCase{"pressed on its icon", kOnIcon, kOnButton, 1},
                                         PressCase{"released elsewhere", kOnButton, kOnOther, 0},
                                         PressCase{"released on nothing", kOnButton, kOnNothing, 0},
                                         PressCase{"pressed elsewhere", kOnOther, kOnButton, 0}));

TEST_F(ButtonPressTest, WidgetAtNamesWhatAPressReachesTheButtonOverItsIconOrWhatSwallowsIt) {
  const auto widgetAt = [this](const Vector3& at) {
    const GameObject* widget = ui.runtime.ui().WidgetAt(ui.Screen(at.x, at.y).x, ui.Screen(at.x, at.y).y);
    return widget == nullptr ? std::string() : widget->name();
  };
  EXPECT_EQ(widgetAt(kOnButton), "Ok");
  EXPECT_EQ(widgetAt(kOnIcon), "Ok");
  EXPECT_EQ(widgetAt(kOnOther), "Other");
  EXPECT_EQ(widgetAt(kOnNothing), "");
  // A backdrop drawn later covers the button: presses go to it.
  ui.ImageBox("Backdrop", {0, 0, 400, 400});
  EXPECT_EQ(widgetAt(kOnButton), "Backdrop");
}

TEST_F(ButtonPressTest, AHeldButtonIsDarkenedUntilReleased) {
  const Color face{0.5f, 1.0f, 0.25f, 0.8f};
  button.targetGraphic->color = face;
  EXPECT_TRUE(Down(kOnButton.x, kOnButton.y));
  const Color held = button.targetGraphic->color;
  // Red, green and blue are multiplied by the shade and alpha is left alone. Green starts at 1, so
  // it ends up as the shade itself.
  EXPECT_FLOAT_EQ(held.r, 0.5f * Button::kPressedShade);
  EXPECT_FLOAT_EQ(held.g, Button::kPressedShade);
  EXPECT_FLOAT_EQ(held.a, face.a);
  // Leaving the button does not end the hold; the release does, wherever it happens, and the
  // stored colour comes back.
  Move(kOnOther.x, kOnOther.y);
  Up(kOnOther.x, kOnOther.y);
  EXPECT_EQ(button.targetGraphic->color, face);

  // Going away while held gives the colour back too.
  Down(kOnButton.x, kOnButton.y);
  // No release arrives here, so deactivating the object has to restore the colour by itself, and
  // it must not count as a click.
  button.gameObject().SetActive(false);
  EXPECT_EQ(button.targetGraphic->color, face);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonPressTest, ANonInteractableButtonTakesThePressButNeitherDarkensNorClicks) {
  button.interactable = false;
  // The press is still taken, so it cannot fall through to whatever lies behind a disabled button.
  EXPECT_TRUE(Down(kOnButton.x, kOnButton.y));
  // A default Color is what the image started with, so this means its colour was never touched.
  EXPECT_EQ(button.targetGraphic->color, Color{});
  Up(kOnButton.x, kOnButton.y);
  // A direct call obeys the switch just as the pointer does.
  button.Click();
  EXPECT_EQ(clicks, 0);

  // Made non-interactable while held (a closing panel): the release does not click.
  button.interactable = true;
  Down(kOnButton.x, kOnButton.y);
  button.interactable = false;
  // The switch is read again at the release, so having been interactable at the press is not
  // enough.
  Up(kOnButton.x, kOnButton.y);
  EXPECT_EQ(clicks, 0);
  button.interactable = true;
  button.Click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPressTest, ALockedButtonNeitherDarkensNorClicksAndKeepsItsOwnSwitch) {
  // A second switch beside interactable: either one stops the button, and setting or clearing the
  // lock leaves interactable as it was.
  button.locked = true;
  Down(kOnButton.x, kOnButton.y);
  EXPECT_EQ(button.targetGraphic->color, Color{});
  Up(kOnButton.x, kOnButton.y);
  EXPECT_EQ(clicks, 0);

  // Locked while held (a closing panel): the release does not click.
  button.locked = false;
  Down(kOnButton.x, kOnButton.y);
  button.locked = true;
  Up(kOnButton.x, kOnButton.y);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button.interactable);
  button.locked = false;
  button.Click();
  EXPECT_EQ(clicks, 1);
}

// A slider from 10 to 20 over canvas x 100..900, with a fill bar and a knob.
class SliderTest : public UiEventTest {
 protected:
  SliderTest() {
    slider.minValue = 10.0f;
    slider.maxValue = 20.0f;
    slider.fillRect = ui.Box("Fill", {0, 0, 10, 10}, &slider.gameObject()).GetComponent<RectTransform>();
    slider.handleRect = ui.Box("Knob", {0, 0, 10, 10}, &slider.gameObject()).GetComponent<RectTransform>();
    slider.onValueChanged.Subscribe([this](float v) { values.push_back(v); });
  }

  Slider& slider = ui.ImageBox("Volume", {100, 100, 900, 150}).gameObject().AddComponent<Slider>();
  std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragSetTheValueFromTheXWithinItsRectangle) {
  Down(300, 120);
  Move(700, 500);   // far off vertically: only x counts
  Move(2000, 120);  // past the right end
  Up(500, 120);
  Move(100, 120);  // after the release
  EXPECT_THAT(values, ElementsAre(FloatEq(12.5f), FloatEq(17.5f), FloatEq(20.0f), FloatEq(15.0f)));
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);
  EXPECT_FLOAT_EQ(slider.fillRect->anchorMin.x, 0.0f);
  EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.5f);
  EXPECT_FLOAT_EQ(slider.handleRect->anchorMin.x, 0.5f) << "the knob stands at the value";
  EXPECT_FLOAT_EQ(slider.handleRect->anchorMax.x, 0.5f);
}

TEST_F(SliderTest, SetValueClampsAndReportsOnlyChanges) {
  slider.SetValue(25.0f);
  // The value was already cut from 25 to 20, so setting 20 changes nothing and is not reported.
  slider.SetValue(20.0f);
  slider.SetValue(-3.0f);
  EXPECT_THAT(values, ElementsAre(FloatEq(20.0f), FloatEq(10.0f)));
  EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.0f);
}

// Pieces typed one after another into a field with this limit, and the text that must remain. A
// limit of 0 means no limit.
struct TypingCase {
  int limit;
  std::vector<std::string> typed;
  std::string expected;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << "limit " << c.limit << " -> " << c.expected; }

// Two fields, each with a text and a placeholder, and a plain image elsewhere.
class InputFieldTest : public UiEventTest {
 protected:
  InputField& Field(const std::string& name, float y) {
    Image& face = ui.ImageBox(name, {100, y, 900, y + 100});
    auto& field = face.gameObject().AddComponent<InputField>();
    field.textComponent = &ui.Box(name + "Text", {0, 0, 800, 100}, &face.gameObject()).AddComponent<Text>();
    field.placeholder = &ui.Box(name + "Hint", {0, 0, 800, 100}, &face.gameObject()).AddComponent<Text>();
    field.onValueChanged.Subscribe([this, name](const std::string& text) { log.push_back(name + " " + text); });
    field.onEndEdit.Subscribe([this, name](const std::string& text) { log.push_back(name + " end " + text); });
    field.onSubmit.Subscribe([this, name](const std::string& text) { log.push_back(name + " submit " + text); });
    return field;
  }
  void Type(const std::string& utf8) { ui.runtime.ui().TextInput(utf8); }
  void Press(float y) {
    Down(500, y);
    Up(500, y);
  }

  // The fields are set up before log is constructed. Field may therefore only register callbacks
  // that use it later, and must not write to it.
  InputField& name = Field("Name", 100);
  InputField& code = Field("Code", 300);
  Image& elsewhere = ui.ImageBox("Elsewhere", {100, 600, 900, 700});
  Log log;
};

class InputFieldTypingTest : public InputFieldTest, public testing::WithParamInterface<TypingCase> {};

TEST_P(InputFieldTypingTest, KeepsAtMostTheLimitInCodePoints) {
  const TypingCase& c = GetParam();
  name.characterLimit = c.limit;
  Press(150);
  // The limit counts the text already there: with limit 3, "ab" leaves room for one more code
  // point, so "汉字" is cut to "汉" although that alone takes three bytes.
  for (const std::string& text : c.typed) Type(text);
  EXPECT_EQ(name.text(), c.expected);
  EXPECT_EQ(name.textComponent->text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Limits, InputFieldTypingTest,
                         testing::Values(TypingCase{0, {"ab", "汉字"}, "ab汉字"}, TypingCase{3, {"ab", "汉字"}, "ab汉"},
                                         TypingCase{2, {"é", "ñó", "x"}, "éñ"}, TypingCase{1, {"😀x"}, "😀"},
                                         TypingCase{4, {"abcd", "e"}, "abcd"}));

TEST_F(InputFieldTest, BackspaceRemovesWholeCodePointsAndThePlaceholderShowsWhenEmpty) {
  Press(150);
  Type("a汉😀");
  EXPECT_FALSE(name.placeholder->gameObject().activeSelf());
  // One more than there are code points: the fourth finds the text empty and reports nothing, so
  // the log ends with a single empty entry.
  for (int i = 0; i < 4; ++i) ui.runtime.ui().Backspace();
  EXPECT_THAT(log, ElementsAre("Name a汉😀", "Name a汉", "Name a", "Name "));
  EXPECT_TRUE(name.placeholder->gameObject().activeSelf());
}

TEST_F(InputFieldTest, APressFocusesOneFieldAndEndsTheEditOfTheOther) {
  Type("ignored");  // nothing is focused yet
  Press(150);
  EXPECT_TRUE(name.isFocused());
  Type("ann");
  Press(350);
  EXPECT_FALSE(name.isFocused());
  EXPECT_TRUE(code.isFocused());
  Type("42");
  ui.runtime.ui().Submit();
  Type("lost");
  Press(150);
  Press(650);  // a plain image ends the edit
  Press(150);
  EXPECT_TRUE(Down(500, 150));
  EXPECT_FALSE(Down(500, 1500));  // nothing: the press falls through, but the edit still ends
  EXPECT_THAT(log, ElementsAre("Name ann", "Name end ann", "Code 42", "Code end 42", "Code submit 42", "Name end ann",
                               "Name end ann"));
  EXPECT_EQ(ui.runtime.ui().focused(), nullptr);
}

TEST_F(InputFieldTest, OnlyReturnSubmitsAndAnEndedEditSubmitsNothing) {
  Press(150);
  Type("ann");
  ui.runtime.ui().EndEdit(false);
  ui.runtime.ui().Submit();  // nothing is focused any more
  Press(150);
  ui.runtime.ui().EndEdit(true);
  EXPECT_THAT(log, ElementsAre("Name ann", "Name end ann", "Name end ann", "Name submit ann"));
}

TEST_F(InputFieldTest, SetTextCutsToTheLimitAndAHiddenFieldLosesTheKeyboard) {
  code.characterLimit = 2;
  code.SetText("汉字漢");
  // The first call was cut to these same two characters, so this one changes nothing and the log
  // keeps one entry.
  code.SetText("汉字");
  EXPECT_THAT(log, ElementsAre("Code 汉字"));
  Press(350);
  // Hiding the field takes the focus away, so the key typed next must not change a field that
  // nobody can see.
  code.gameObject().SetActive(false);
  Type("x");
  EXPECT_EQ(ui.runtime.ui().focused(), nullptr);
  EXPECT_EQ(code.text(), "汉字");
}

}  // namespace
}  // namespace rovane
