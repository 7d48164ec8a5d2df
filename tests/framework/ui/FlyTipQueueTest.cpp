#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/support/PanelScene.h"

namespace rovane {
namespace {

using Texts = std::vector<std::string>;

constexpr float kTipSeconds = 2.0f;
constexpr double kJustBefore = 0.01;

class FlyTipQueueTest : public ::testing::Test {
 protected:
  void ShowThree(const char* a, const char* b, const char* c) {
    for (const char* tip : {a, b, c}) scene.manager->ShowFlyTip(tip, kTipSeconds);
  }
  PanelScene scene;
};

TEST_F(FlyTipQueueTest, TipsQueuedTogetherAppearAtTheSpacingAndEachStaysItsOwnTime) {
  const double start = scene.Now();
  ShowThree("a", "b", "c");
  struct Moment {
    double at;
    Texts visible;  // bottom to top
  };
  // The tips appear at 0, 0.3 and 0.6 s and each lasts 2 s, so they leave at 2.0, 2.3 and 2.6 s.
  // The rows sit on these edges, and a tip already counts as gone at its exact end.
  const Moment moments[] = {
      {0.0, {"a"}},      {0.29, {"a"}}, {0.3, {"a", "b"}}, {0.6, {"a", "b", "c"}}, {1.99, {"a", "b", "c"}},
      {2.0, {"b", "c"}}, {2.3, {"c"}},  {2.6, {}},
  };
  for (const auto& [at, visible] : moments) {
    scene.RunTo(start, at);
    EXPECT_EQ(scene.VisibleTips(), visible) << "at " << at;
  }
  EXPECT_EQ(scene.TipWidgets().size(), 3U);
  // With no tip on screen, all three widgets are back in the idle list.
  EXPECT_EQ(scene.manager->messageTipList.size(), 3U);
  EXPECT_FALSE(scene.manager->isShowFlyTip);
}

TEST_F(FlyTipQueueTest, ATipWaitsUntilTheLastHasRisenClearOfIt) {
  scene.manager->ShowFlyTip("first", kTipSeconds);
  scene.RunTo(scene.Now(), kTipSeconds + 1.0);
  // The idle widget grows: a tip of three lines rising at the same speed needs longer to clear.
  scene.TipWidgets().front()->gameObject().GetComponent<RectTransform>()->sizeDelta.y = 100.0f;
  const double start = scene.Now();
  ShowThree("a", "b", "c");
  const double clear = kTipSeconds * 100.0 / PanelScene::kTipRise;
  scene.RunTo(start, clear - kJustBefore);
  EXPECT_EQ(scene.VisibleTips(), Texts{"a"});
  scene.RunTo(start, clear);
  EXPECT_EQ(scene.VisibleTips(), (Texts{"a", "b"}));
  scene.RunTo(start, clear + 0.3);
  EXPECT_EQ(scene.VisibleTips(), (Texts{"a", "b", "c"})) << "a short tip keeps the usual spacing";
}

TEST_F(FlyTipQueueTest, IdleWidgetsAreReusedInTheOrderTheyCameBack) {
  ShowThree("a", "b", "c");
  // The last of the three tips leaves at 2.6 s, so after 3 s every widget is idle.
  scene.RunFor(3.0);
  const std::vector<MessageTipUI*> made = scene.TipWidgets();
  ASSERT_EQ(made.size(), 3U);

  const double again = scene.Now();
  ShowThree("d", "e", "f");
  scene.RunTo(again, 0.6);
  EXPECT_EQ(scene.TipWidgets().size(), 3U) << "no widget is made while idle ones wait";
  // "a" came back first, so its widget shows "d"; the newest tip is drawn last.
  EXPECT_EQ(made[0]->content->text, "d");
  EXPECT_EQ(made[1]->content->text, "e");
  EXPECT_EQ(made[2]->content->text, "f");
  EXPECT_EQ(scene.VisibleTips(), (Texts{"d", "e", "f"}));
  EXPECT_TRUE(scene.manager->messageTipList.empty());
}

TEST_F(FlyTipQueueTest, AReusedWidgetIsDrawnAboveTheTipsShownBeforeIt) {
  const double start = scene.Now();
  scene.manager->ShowFlyTip("short", 0.5f);
  scene.manager->ShowFlyTip("long", kTipSeconds);
  // "short" ran from 0 to 0.5 s and "long" runs from 0.3 to 2.3 s. The chain ended at 0.6 s, so
  // "newest" needs no wait.
  scene.RunTo(start, 1.0);
  // The first widget made is back in the pool and below "long" in the canvas.
  scene.manager->ShowFlyTip("newest", kTipSeconds);
  EXPECT_EQ(scene.TipWidgets().size(), 2U);
  EXPECT_EQ(scene.VisibleTips(), (Texts{"long", "newest"}));
}

TEST_F(FlyTipQueueTest, ALateTipWaitsForTheSpacingOnlyWhileTheChainRuns) {
  struct Case {
    double queuedAfter;  // seconds after the first tip
    double shownAfter;
  };
  // The chain ends with the pass 0.3 s after the last tip; until then a new tip waits for it.
  const Case cases[] = {{0.1, 0.3}, {0.29, 0.3}, {0.5, 0.5}};
  for (const auto& [queuedAfter, shownAfter] : cases) {
    PanelScene fresh;
    const double start = fresh.Now();
    fresh.manager->ShowFlyTip("first", kTipSeconds);
    fresh.RunTo(start, queuedAfter);
    fresh.manager->ShowFlyTip("late", kTipSeconds);
    // A tip queued at 0.5 s finds the chain over and must be visible without any more time
    // passing.
    if (shownAfter > queuedAfter) {
      fresh.RunTo(start, shownAfter - kJustBefore);
      EXPECT_EQ(fresh.VisibleTips(), Texts{"first"}) << "queued after " << queuedAfter;
      fresh.RunTo(start, shownAfter);
    }
    EXPECT_EQ(fresh.VisibleTips(), (Texts{"first", "late"})) << "queued after " << queuedAfter;
  }
}

TEST_F(FlyTipQueueTest, ATipDriftsForExactlyTheTimeItIsShown) {
  const double start = scene.Now();
  scene.manager->ShowFlyTip("a", kTipSeconds);
  MessageTipUI& tip = *scene.TipWidgets().at(0);
  const RectTransform& rect = *tip.CurRectTransform();
  scene.RunFor(kTipSeconds / 2);
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, PanelScene::kTipRise / 2);
  scene.RunTo(start, kTipSeconds);
  EXPECT_FALSE(tip.IsShow());
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, PanelScene::kTipRise);

  // Reused, it starts again from the bottom.
  scene.manager->ShowFlyTip("b", kTipSeconds);
  // No time has run since the call, so showing the tip must itself put the widget back at the
  // bottom.
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 0.0f);
}

}  // namespace
}  // namespace rovane
