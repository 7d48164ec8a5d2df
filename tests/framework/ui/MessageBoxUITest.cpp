/*
 * Drives the scene's message box through the manager's one-button and two-button calls and through
 * its own Show, Hide and OnClose. A button press runs its callback first and hides the box
 * afterwards, which decides what happens when a callback opens the box again. The callbacks made
 * by Note add their label to a shared list, so a test can tell which of them ran. The same box
 * serves every show within a test, so a label or hide callback left by one show can matter to the
 * next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/support/PanelScene.h"

namespace rovane {
namespace {

class MessageBoxUITest : public ::testing::Test {
 protected:
  BasePanelUI::BtnEventCallBack Note(const char* what) {
    return [this, what] { calls.emplace_back(what); };
  }
  bool CancelShown() const { return box.cancelButton->gameObject().activeSelf(); }

  PanelScene scene;
  // Must stay below scene, because members are initialised in the order they are declared.
  MessageBoxUI& box = *scene.box;
  std::vector<std::string> calls;
};

TEST_F(MessageBoxUITest, EachButtonCallsItsOwnCallbackThenHides) {
  enum class Form { OneButton, TwoButtons };
  struct Case {
    Form form;
    bool pressOk;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {Form::OneButton, true, {"ok"}},
      {Form::TwoButtons, true, {"ok"}},
      {Form::TwoButtons, false, {"cancel"}},
  };
  for (const auto& [form, pressOk, expected] : cases) {
    // The same box and list serve all the cases, so the previous label has to go first.
    calls.clear();
    if (form == Form::OneButton) {
      scene.manager->ShowOneBtnBox("content", "go", Note("ok"));
    } else {
      scene.manager->ShowTwoBtnBox("content", "yes", "no", Note("ok"), Note("cancel"));
    }
    ASSERT_TRUE(box.IsShow());
    EXPECT_EQ(CancelShown(), form == Form::TwoButtons);
    (pressOk ? box.okButton : box.cancelButton)->Click();
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(box.IsShow());
  }
}

TEST_F(MessageBoxUITest, TheManagerHandsTheTextsToTheRightLabels) {
  scene.manager->ShowTwoBtnBox("Quit?", "确定", "取消", nullptr, nullptr);
  EXPECT_EQ(box.contentText->text, "Quit?");
  EXPECT_EQ(box.okText->text, "确定");
  EXPECT_EQ(box.cancelText->text, "取消");

  // The one-button form takes the button text before the callback.
  scene.manager->ShowOneBtnBox("No network", "退出", nullptr);
  EXPECT_EQ(box.contentText->text, "No network");
  EXPECT_EQ(box.okText->text, "退出");
}

TEST_F(MessageBoxUITest, AnEmptyButtonTextKeepsThePreviousOne) {
  scene.manager->ShowTwoBtnBox("first", "确定", "取消", Note("old ok"), Note("cancel"));
  box.okButton->Click();
  calls.clear();
  // The empty text leaves the old label in place, but the callback is replaced: pressing the
  // button adds "cb" and not "old ok".
  scene.manager->ShowOneBtnBox("second", "", Note("cb"));
  EXPECT_FALSE(CancelShown());
  EXPECT_EQ(box.okText->text, "确定");
  box.okButton->Click();
  EXPECT_EQ(calls, std::vector<std::string>{"cb"});
  EXPECT_FALSE(box.IsShow());
}

TEST_F(MessageBoxUITest, ACallbackThatReopensTheBoxIsClosedByTheHideThatFollows) {
  bool shownDuringCallback = false;
  scene.manager->ShowOneBtnBox("first", "ok", [&] {
    shownDuringCallback = box.IsShow();
    // This show happens inside the press of the first box. Its text stays, but the hide that ends
    // the press closes it, so its callback does not run.
    scene.manager->ShowOneBtnBox("second", "ok", Note("second"));
  });
  box.okButton->Click();
  EXPECT_TRUE(shownDuringCallback) << "the callback runs before the box hides";
  EXPECT_EQ(box.contentText->text, "second");
  EXPECT_FALSE(box.IsShow());
  scene.manager->ShowOneBtnBox("third", "", nullptr);
  box.okButton->Click();
  EXPECT_TRUE(calls.empty()) << "a box without a callback only hides";
}

TEST_F(MessageBoxUITest, ABoxClosedForGoodCallsNothingAndIsGone) {
  int hides = 0;
  box.Show([&] { ++hides; });
  box.Hide();
  // Shown without a callback, the box still uses the one from the first show, which takes the
  // count from 1 to 2.
  box.Show();
  box.Hide();
  EXPECT_EQ(hides, 2) << "the hide callback is kept across shows";

  box.OnClose();
  EXPECT_EQ(hides, 2);
  EXPECT_TRUE(box.isDestroyed());
}

}  // namespace
}  // namespace rovane
