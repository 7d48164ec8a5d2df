/*
 * Checks that an object can be moved to the front or the back of its parent's children without
 * disturbing the others, and that the loading panel uses this to come up on top. Family builds a
 * parent with three named children and reads their order back as a string such as "bca". The
 * fixture inherits a Family of its own, while the table test builds a new one for each case. The
 * last child is the one drawn on top.
 */
#include "framework/ui/SiblingOrder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/LoadingPanel.h"

namespace rovane {
namespace {

// Counts the enable and disable hooks it receives.
class Hooks : public Component {
 public:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  int enables = 0;
  int disables = 0;
};

// A parent with the children a, b and c, in that order.
struct Family {
  Family() : parent(runtime.activeScene().CreateObject("parent")) {
    for (const char* name : {"a", "b", "c"}) runtime.activeScene().CreateObject(name, &parent);
  }
  GameObject& Child(const char* name) const {
    for (GameObject* child : parent.children()) {
      if (child->name() == name) return *child;
    }
    // A misspelt name stops the test here, since there is no child to return a reference to.
    throw std::invalid_argument(name);
  }
  std::string Order() const {
    std::string names;
    for (const GameObject* child : parent.children()) names += child->name();
    return names;
  }

  // The runtime owns the scene that parent refers to and has to be built first, so it must stay
  // declared above parent.
  Runtime runtime;
  GameObject& parent;
};

class SiblingOrderTest : public ::testing::Test, protected Family {};

TEST_F(SiblingOrderTest, MovesOneObjectAndKeepsTheOthersInOrder) {
  struct Case {
    const char* name;
    bool toFirst;
    const char* order;
  };
  const Case cases[] = {
      {"a", false, "bca"}, {"b", false, "acb"}, {"c", false, "abc"},
      {"c", true, "cab"},  {"b", true, "bac"},  {"a", true, "abc"},
  };
  for (const auto& [name, toFirst, order] : cases) {
    // Every row expects to start from "abc", so the move of one row must not reach the next.
    // Moving "c" to the back, for example, has to leave "abc" as it is.
    Family fresh;
    GameObject& moved = fresh.Child(name);
    toFirst ? SiblingOrder::MoveToFirst(moved) : SiblingOrder::MoveToLast(moved);
    EXPECT_EQ(fresh.Order(), order) << name << (toFirst ? " to first" : " to last");
  }
}

TEST_F(SiblingOrderTest, NothingWakesUpUnderASwitchedOffParent) {
  Hooks& hooks = Child("a").AddComponent<Hooks>();
  parent.SetActive(false);
  // Read after the parent is switched off, so that hooks called during the setup do not count.
  const int enables = hooks.enables;
  SiblingOrder::MoveToLast(Child("a"));
  SiblingOrder::MoveToFirst(Child("a"));
  EXPECT_EQ(hooks.enables, enables);
  EXPECT_TRUE(Child("a").activeSelf());
  EXPECT_FALSE(Child("a").activeInHierarchy());
  parent.SetActive(true);
  // Switching the parent on wakes the child exactly once, however often it was moved in between.
  EXPECT_EQ(hooks.enables, enables + 1);
}

TEST_F(SiblingOrderTest, TheLoadingPanelComesUpOnTopWithItsTip) {
  GameObject& object = runtime.activeScene().CreateObject("Loading", &parent);
  auto& rect = object.AddComponent<RectTransform>();
  auto& loading = object.AddComponent<LoadingPanel>();
  loading.rootRect = &rect;
  loading.loadingTip = &runtime.activeScene().CreateObject("Tip", &object).AddComponent<Text>();
  // Puts the panel in front of a, b and c, so that Show has to move it to be last.
  loading.SetAsFirst();
  ASSERT_EQ(parent.children().front(), &object);

  loading.Show("兑换中……");
  EXPECT_EQ(parent.children().back(), &object);
  EXPECT_EQ(loading.loadingTip->text, "兑换中……");
  loading.Hide();
  EXPECT_FALSE(loading.IsShow());
}

}  // namespace
}  // namespace rovane
