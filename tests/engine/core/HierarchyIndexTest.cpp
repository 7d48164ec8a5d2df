#include "engine/core/HierarchyIndex.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"

namespace rovane {
namespace {

// The names of the nodes, in the order walks visit them.
std::vector<std::string> Names(const HierarchyIndex::Tree& tree) {
  std::vector<std::string> names;
  for (const HierarchyIndex::Node& node : tree.nodes) names.push_back(node.object->name());
  return names;
}

TEST(HierarchyIndexTest, NodesAreInHierarchyOrderEachWithTheEndOfItsSubtreeAndItsGraphics) {
  UiScene ui;
  GameObject& panel = ui.ImageBox("Panel", {0, 0, 100, 100}).gameObject();
  ui.Box("Title", {0, 0, 100, 50}, &panel).AddComponent<Text>();
  ui.Box("Empty", {0, 0, 10, 10});
  const auto tree = ui.runtime.hierarchy().Current();
  ASSERT_EQ(Names(*tree), (std::vector<std::string>{"Canvas", "Panel", "Title", "Empty"}));
  EXPECT_EQ(tree->nodes[0].end, 4u);
  EXPECT_EQ(tree->nodes[1].end, 3u);
  EXPECT_EQ(tree->nodes[0].canvas, &ui.canvas);
  EXPECT_EQ(tree->nodes[1].graphicCount, 1u);
  EXPECT_NE(tree->graphics[tree->nodes[1].firstGraphic].image, nullptr);
  EXPECT_NE(tree->graphics[tree->nodes[2].firstGraphic].text, nullptr);
  EXPECT_EQ(tree->nodes[3].graphicCount, 0u);
}

struct TreeChange {
  const char* what;
  std::function<void(UiScene&, GameObject&)> change;
  bool rebuilt;
};

// What every frame may change is read from the objects; only a change of the tree's shape
// builds the index again.
TEST(HierarchyIndexTest, IsBuiltAgainOnlyWhenTheTreeChangedShape) {
  const TreeChange changes[] = {
      {"switched off", [](UiScene&, GameObject& o) { o.SetActive(false); }, false},
      {"moved", [](UiScene&, GameObject& o) { o.transform().localPosition.x = 5.0f; }, false},
      {"recoloured", [](UiScene&, GameObject& o) { o.GetComponent<Image>()->color.a = 0.5f; }, false},
      {"destroyed and freed",
       [](UiScene& ui, GameObject& o) {
         ui.runtime.Destroy(o);
         ui.runtime.Frame(0.0f);
       },
       true},
      {"given a child",
       [](UiScene& ui, GameObject& o) {
         ui.Box("Child", {0, 0, 1, 1}, &o);
       },
       true},
      {"given a component", [](UiScene&, GameObject& o) { o.AddComponent<Text>(); }, true},
      {"reparented", [](UiScene& ui, GameObject& o) { o.SetParent(&ui.scene.CreateObject("Other")); }, true},
      {"kept across loads", [](UiScene& ui, GameObject& o) { ui.runtime.DontDestroyOnLoad(o); }, true},
      {"left behind by a load", [](UiScene& ui, GameObject&) { ui.runtime.LoadScene("Next"); }, true},
  };
  for (const TreeChange& c : changes) {
    UiScene ui;
    GameObject& panel = ui.ImageBox("Panel", {0, 0, 100, 100}).gameObject();
    const std::shared_ptr<const HierarchyIndex::Tree> before = ui.runtime.hierarchy().Current();
    c.change(ui, panel);
    EXPECT_EQ(ui.runtime.hierarchy().Current() != before, c.rebuilt) << c.what;
  }
}

}  // namespace
}  // namespace rovane
