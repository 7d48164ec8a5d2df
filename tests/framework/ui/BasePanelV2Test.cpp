/*
 * Checks how BasePanelV2 opens, closes and locks its buttons, using the ClaimPanel of a PanelScene
 * on virtual time. Show grows aniRoot to full scale in kAni seconds; Hide shrinks it in the same
 * time, switches the panel off and then runs the callback given to Show. From Hide until the next
 * Show, presses are ignored. The tests move the clock with RunTo, counting from a start moment, so
 * expected times are sums of kAni and the moments of the calls.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/support/PanelScene.h"

namespace rovane {
namespace {

constexpr double kAni = BasePanelV2::kDefaultAniDurTime;
// RunTo stops 1e-4 s past the moment asked for, so a Hide made there, and its callback, come that
// much late; the tolerance has to cover this.
constexpr double kTimeTolerance = 1e-3;

class BasePanelV2Test : public ::testing::Test {
 protected:
  BasePanelV2Test() : panel(*scene.panel), start(scene.Now()) {}

  // Counts the hide callbacks and notes when each came and whether the panel was off by then.
  void ShowCounting() {
    panel.Show([this] {
      hideTimes.push_back(scene.Now() - start);
      offAtCallback.push_back(!panel.IsShow());
    });
  }
  Vector3 Scale() const { return std::as_const(panel.aniRoot->gameObject()).transform().localScale; }

  // Must stay ahead of panel and start, which are initialised from it.
  PanelScene scene;
  ClaimPanel& panel;
  const double start;
  std::vector<double> hideTimes;
  std::vector<bool> offAtCallback;
};

TEST_F(BasePanelV2Test, PopsOutThenShrinksAndSwitchesOffBeforeTheCallback) {
  EXPECT_EQ(Scale(), (Vector3{0, 0, 0})) << "collapsed until first shown";
  ShowCounting();
  EXPECT_TRUE(panel.IsShow());
  scene.RunTo(start, kAni);
  EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));

  panel.Hide();
  // The close began at kAni and ends at 2 * kAni, so this is just before its end.
  scene.RunTo(start, 2 * kAni - 0.01);
  EXPECT_TRUE(panel.IsShow()) << "still on while it shrinks";
  EXPECT_TRUE(hideTimes.empty());
  scene.RunTo(start, 2 * kAni);
  EXPECT_FALSE(panel.IsShow());
  EXPECT_EQ(Scale(), (Vector3{0, 0, 0}));
  EXPECT_EQ(offAtCallback, std::vector<bool>{true});
}

// Show during a close cancels it and its callback. Hide always takes the full kAni, even from a
// half-open panel, and a second Hide starts the time again: calls at 0.5 and 0.6 give one callback
// at 0.6 + kAni. Hide on a closed panel runs the callback once more, and Show without an argument
// keeps the earlier one.
TEST_F(BasePanelV2Test, ShowAndHideInterleavings) {
  enum class Call { ShowCounting, Show, Hide };
  struct Step {
    double at;
    Call call;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<double> hideTimes;
    bool shownAtEnd;
  };
  const Case cases[] = {
      {"close after opening", {{0, Call::ShowCounting}, {0.5, Call::Hide}}, {0.5 + kAni}, false},
      {"show during the close", {{0, Call::ShowCounting}, {0.5, Call::Hide}, {0.6, Call::Show}}, {}, true},
      {"hide during the open", {{0, Call::ShowCounting}, {0.1, Call::Hide}}, {0.1 + kAni}, false},
      {"hide twice during one close",
       {{0, Call::ShowCounting}, {0.5, Call::Hide}, {0.6, Call::Hide}},
       {0.6 + kAni},
       false},
      {"hide again once closed",
       {{0, Call::ShowCounting}, {0.5, Call::Hide}, {1.0, Call::Hide}},
       {0.5 + kAni, 1.0 + kAni},
       false},
      {"a plain show keeps the callback",
       {{0, Call::ShowCounting}, {0.5, Call::Hide}, {1.0, Call::Show}, {1.5, Call::Hide}},
       {0.5 + kAni, 1.5 + kAni},
       false},
  };
  for (const Case& c : cases) {
    // A scene for each case, because the panel keeps its callback from one Show to the next.
    PanelScene fresh;
    BasePanelV2& p = *fresh.panel;
    const double t0 = fresh.Now();
    std::vector<double> times;
    for (const auto& [at, call] : c.steps) {
      fresh.RunTo(t0, at);
      if (call == Call::ShowCounting) p.Show([&] { times.push_back(fresh.Now() - t0); });
      if (call == Call::Show) p.Show();
      if (call == Call::Hide) p.Hide();
    }
    // Long enough for the last close to finish and for an unwanted extra callback to turn up.
    fresh.RunTo(t0, c.steps.back().at + 1.0);
    ASSERT_EQ(times.size(), c.hideTimes.size()) << c.name;
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.hideTimes[i], kTimeTolerance) << c.name;
    EXPECT_EQ(p.IsShow(), c.shownAtEnd) << c.name;
    const float scale = c.shownAtEnd ? 1.0f : 0.0f;
    EXPECT_EQ(std::as_const(p.aniRoot->gameObject()).transform().localScale, (Vector3{scale, scale, scale})) << c.name;
  }
}

// The first claim calls Hide at kAni, and the three presses 0.1 s later fall within that close.
TEST_F(BasePanelV2Test, PressesDuringTheCloseAreIgnored) {
  ShowCounting();
  scene.RunTo(start, kAni);
  panel.claimBtn->Click();
  scene.RunTo(start, kAni + 0.1);
  panel.claimBtn->Click();
  panel.btnClose->Click();
  panel.bgClose->Click();
  scene.RunTo(start, kAni + 1.0);
  EXPECT_EQ(panel.claims, 1) << "the second tap on claim must not pay again";
  // A close press that got through would have restarted the shrink and delayed the callback.
  ASSERT_EQ(hideTimes.size(), 1U);
  EXPECT_NEAR(hideTimes[0], 2 * kAni, kTimeTolerance);
}

TEST_F(BasePanelV2Test, AShowDuringTheCloseTakesPressesAgain) {
  panel.Show();
  scene.RunTo(start, kAni);
  panel.claimBtn->Click();
  scene.RunTo(start, kAni + 0.1);
  panel.Show();
  panel.claimBtn->Click();
  EXPECT_EQ(panel.claims, 2);
}

// Reopening lifts the lock but not the panel's own setting; turning every button on would offer a
// claim the panel had withdrawn.
TEST_F(BasePanelV2Test, AButtonThePanelSwitchedOffStaysOffWhenItReopens) {
  panel.Show();
  panel.claimBtn->interactable = false;
  panel.btnClose->Click();
  scene.RunTo(start, 2 * kAni);
  ASSERT_FALSE(panel.IsShow());
  panel.Show();
  EXPECT_FALSE(panel.claimBtn->interactable);
  EXPECT_TRUE(panel.btnClose->interactable);
  EXPECT_TRUE(panel.bgClose->interactable);
}

// Both cases start with the claim button in the opposite state and flip it during the close. The
// flip must not let a press through while locked, yet it must hold after the next Show.
TEST_F(BasePanelV2Test, TheLockNeverUndoesWhatThePanelSwitchesDuringTheClose) {
  struct Case {
    const char* name;
    bool onDuringClose;
  };
  const Case cases[] = {{"a claim taken while the panel shrinks stays off", false},
                        {"a claim offered while the panel shrinks takes presses", true}};
  for (const Case& c : cases) {
    // The cases share one scene, so time and claims are measured from where the last case ended.
    const double t0 = scene.Now();
    const int claims = panel.claims;
    panel.claimBtn->interactable = !c.onDuringClose;
    panel.Show();
    scene.RunTo(t0, kAni);
    panel.btnClose->Click();
    scene.RunTo(t0, kAni + 0.1);
    panel.claimBtn->interactable = c.onDuringClose;
    panel.claimBtn->Click();
    EXPECT_EQ(panel.claims, claims) << c.name << ": locked until shown again";
    scene.RunTo(t0, 3 * kAni);
    ASSERT_FALSE(panel.IsShow()) << c.name;
    panel.Show();
    EXPECT_EQ(panel.claimBtn->interactable, c.onDuringClose) << c.name;
    panel.claimBtn->Click();  // pays and closes when it takes the press
    EXPECT_EQ(panel.claims - claims, c.onDuringClose ? 1 : 0) << c.name;
    // Where the press was refused the panel is still open; this closes it for the next case.
    panel.Hide();
    scene.RunTo(t0, 5 * kAni);
  }
}

TEST_F(BasePanelV2Test, TheCloseButtonClicks) {
  panel.Show();
  panel.btnClose->Click();
  // The click sound is expected on the first channel right after the press, with no time passing.
  const AudioSource* channel = SoundManager::Instance().audioChannels.front();
  ASSERT_NE(channel->clip, nullptr);
  EXPECT_EQ(channel->clip->name, BasePanelV2::kClickSound);
}

}  // namespace
}  // namespace rovane
