#include "framework/ui/WidgetBinder.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/time/VirtualTimeDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BasePanelUI.h"
#include "framework/ui/BasePanelV2.h"
#include "framework/ui/UiLayout.h"
#include "framework/ui/Widget.h"

namespace rovane {
namespace {

constexpr const char* kSource = "ui/fixture.toml";

// Every kind of field: required parts, a bare widget, an optional one, a stemmed key and a row.
class Fixture : public Component, public BoundWidgets {
 public:
  Widget<Text> title{this, "title"};
  Widget<Button> ok{this, "ok"};
  Widget<GameObject> box{this, "box"};
  Widget<Image> badge{this, "badge", WidgetNeed::Optional};
  Widget<Text> caption{this, "{}Text"};
  WidgetRow<Text, 3> rows{this, "row{}"};
};

// The fixture's widgets, each a [[widget]] body by name, in file order.
const std::vector<std::pair<std::string, std::string>> kWidgets = {
    {"title", "text = \"Title\""},
    {"ok", "color = \"#FFFFFF\"\nbutton = true"},
    {"box", ""},
    {"badge", "color = \"#FF0000\""},
    {"tab2Text", "text = \"Tab\""},
    {"row1", "text = \"1\""},
    {"row2", "text = \"2\""},
    {"row3", "text = \"3\""},
};

std::string LayoutText(const std::set<std::string>& dropped, const std::map<std::string, std::string>& replaced = {}) {
  std::string text;
  for (const auto& [name, body] : kWidgets) {
    if (dropped.count(name) != 0) continue;
    const auto swap = replaced.find(name);
    text += "[[widget]]\nname = \"" + name + "\"\n" + (swap == replaced.end() ? body : swap->second) + "\n\n";
  }
  return text;
}

class WidgetBinderTest : public ::testing::Test {
 protected:
  // The layout built under a fresh object that carries a T, bound with `stem`.
  template <typename T, typename... Args>
  T& BindFrom(const std::string& text, std::string_view stem = {}, Args&&... args) {
    GameObject& object = scene.CreateObject("Owner");
    object.AddComponent<RectTransform>();
    std::string error;
    layout = UiLayout::Build(text, kSource, object, resources, error);
    EXPECT_TRUE(layout) << error;
    T& owner = object.AddComponent<T>(std::forward<Args>(args)...);
    if (layout) WidgetBinder::Bind(*layout, owner, missing, stem);
    return owner;
  }

  Runtime runtime;
  Scene& scene = runtime.LoadScene("Binder");
  Resources resources{ROVANE_DATA_DIR};
  std::optional<UiLayout> layout;
  std::string missing;
};

TEST_F(WidgetBinderTest, BindsEveryFieldToItsWidgetsPart) {
  Fixture& fixture = BindFrom<Fixture>(LayoutText({}), "tab2");
  EXPECT_EQ(missing, "");
  EXPECT_EQ(fixture.title, layout->Find("title")->GetComponent<Text>());
  EXPECT_EQ(fixture.ok, layout->Find("ok")->GetComponent<Button>());
  EXPECT_EQ(fixture.box, layout->Find("box"));
  EXPECT_EQ(fixture.badge, layout->Find("badge")->GetComponent<Image>());
  EXPECT_EQ(fixture.caption->text, "Tab");
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(fixture.rows[k]->text, std::to_string(k + 1));
}

TEST_F(WidgetBinderTest, AMissingRequiredWidgetNamesTheFileAndKeyAndAMissingOptionalOneStaysNull) {
  struct Case {
    const char* name;
    std::set<std::string> dropped;
    std::map<std::string, std::string> replaced;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"RequiredMissing", {"title"}, {}, "ui/fixture.toml has no widget 'title'"},
      {"OptionalMissing", {"badge"}, {}, ""},
      {"StemmedKeyMissing", {"tab2Text"}, {}, "ui/fixture.toml has no widget 'tab2Text'"},
      {"RowEntryMissing", {"row2"}, {}, "ui/fixture.toml has no widget 'row2'"},
      {"FirstInDeclarationOrder", {"row3", "ok"}, {}, "ui/fixture.toml has no widget 'ok'"},
      {"WithoutThePart",
       {},
       {{"title", "color = \"#FFFFFF\""}},
       "ui/fixture.toml: widget 'title' lacks the part the code needs"},
      {"OptionalWithoutThePart",
       {},
       {{"badge", "text = \"!\""}},
       "ui/fixture.toml: widget 'badge' lacks the part the code needs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    missing.clear();
    Fixture& fixture = BindFrom<Fixture>(LayoutText(c.dropped, c.replaced), "tab2");
    EXPECT_EQ(missing, c.message);
    // What is there is bound all the same; what is not stays null.
    EXPECT_EQ(fixture.box, layout->Find("box"));
    EXPECT_EQ(fixture.title == nullptr, c.dropped.count("title") + c.replaced.count("title") != 0);
    EXPECT_EQ(fixture.badge == nullptr, c.dropped.count("badge") + c.replaced.count("badge") != 0);
    EXPECT_EQ(fixture.rows[1] == nullptr, c.dropped.count("row2") != 0);
  }
}

// A pop-out panel's close buttons: required unless the panel closes only by its own buttons, which
// then opens and closes without them.
TEST_F(WidgetBinderTest, APanelThatNeverClosesByButtonsGoesWithoutThemAndStillOpensAndCloses) {
  const std::string roots = R"(
[[widget]]
name = "mainRoot"

[[widget]]
name = "aniRoot"
parent = "mainRoot"
)";
  BindFrom<BasePanelV2>(roots);
  EXPECT_EQ(missing, "ui/fixture.toml has no widget 'btnClose'");

  missing.clear();
  auto& panel = BindFrom<BasePanelV2>(roots, {}, BasePanelV2::Closing::Never);
  EXPECT_EQ(missing, "");
  EXPECT_EQ(panel.btnClose, nullptr);
  EXPECT_EQ(panel.bgClose, nullptr);
  VirtualTimeDriver driver(runtime);
  driver.Step();
  panel.Show();
  driver.RunFastFor(1.0);
  EXPECT_TRUE(panel.IsShow());
  panel.Hide();
  driver.RunFastFor(1.0);
  EXPECT_FALSE(panel.IsShow());
}

// An at-once panel names its root and close keys, which differ per layout: both required once named,
// none without a close key; a panel with no keys keeps what the code set.
TEST_F(WidgetBinderTest, AnAtOncePanelBindsTheRootAndCloseKeysItNames) {
  const std::string widgets = R"(
[[widget]]
name = "LetterRoot"

[[widget]]
name = "letterClose"
parent = "LetterRoot"
button = true
color = "#FFFFFF"
)";
  auto& letter = BindFrom<BasePanelUI>(widgets, {}, "LetterRoot", "letterClose");
  EXPECT_EQ(missing, "");
  EXPECT_EQ(letter.rootRect, layout->Find("LetterRoot")->GetComponent<RectTransform>());
  EXPECT_EQ(letter.closeBtn, layout->Find("letterClose")->GetComponent<Button>());
  letter.Show();
  EXPECT_TRUE(letter.IsShow());
  letter.Hide();
  EXPECT_FALSE(letter.IsShow());

  BindFrom<BasePanelUI>(widgets, {}, "LetterRoot", "closeBtn");
  EXPECT_EQ(missing, "ui/fixture.toml has no widget 'closeBtn'");

  missing.clear();
  auto& noClose = BindFrom<BasePanelUI>(widgets, {}, "LetterRoot");
  EXPECT_EQ(missing, "");
  EXPECT_NE(noClose.rootRect, nullptr);
  EXPECT_EQ(noClose.closeBtn, nullptr);

  GameObject& own = scene.CreateObject("OwnRoot");
  RectTransform& ownRect = own.AddComponent<RectTransform>();
  GameObject& host = scene.CreateObject("Keyless");
  auto& keyless = host.AddComponent<BasePanelUI>();
  keyless.rootRect = &ownRect;
  WidgetBinder::Bind(*layout, keyless, missing);
  EXPECT_EQ(missing, "");
  EXPECT_EQ(keyless.rootRect, &ownRect);
  EXPECT_EQ(keyless.closeBtn, nullptr);
}

}  // namespace
}  // namespace rovane
