#include <gtest/gtest.h>

#include "app/support/HeadlessGame.h"
#include "engine/input/KeyboardInput.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BasePanelV2.h"
#include "framework/ui/MessageBoxUI.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/ScreenShot.h"
#include "game/ui/settings/RovSettingUI.h"
#include "shell/ads/SimulatedAdNetwork.h"
#include "shell/ads/TopOnSDK.h"
#include "shell/giftcode/GiftCodeUI.h"
#include "shell/startup/InterstitialKey.h"
#include "shell/startup/SDKManagerV2.h"

namespace rovane {
namespace {

class KeyShortcutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    game.RunFor(1.0);
  }
  void Press(char key) {
    game.runtime().keyboard().Press(key);
    game.Frame();
    game.RunFor(1.0);  // panels finish opening or closing
  }
  RovUIManager& registry() { return RovUIManager::Instance(); }

  HeadlessGame game;
};

TEST_F(KeyShortcutsTest, TheDigitsOpenTheBottomRowsPanelsAndEscClosesThem) {
  const struct {
    char key;
    // A pointer to a registry member, not a panel: it is resolved against the live registry inside
    // the loop, after SetUp has started the game.
    BasePanelV2* RovUIManager::*panel;
  } cases[] = {
      {'1', &RovUIManager::upgradeUi},     {'2', &RovUIManager::levelUI},    {'4', &RovUIManager::achUI},
      {'5', &RovUIManager::boxUI},         {'6', &RovUIManager::handBookUI}, {'7', &RovUIManager::prestigeUI},
      {'8', &RovUIManager::dailyRewardUI}, {'9', &RovUIManager::guideUI},
  };
  for (const auto& c : cases) {
    BasePanelV2* panel = registry().*c.panel;
    ASSERT_NE(panel, nullptr) << c.key;
    Press(c.key);
    EXPECT_TRUE(panel->IsShow()) << c.key;
    // Each panel is closed before the next key, since an open one covers the buttons the other
    // digits press.
    Press(KeyboardInput::kEscape);
    EXPECT_FALSE(panel->IsShow()) << c.key;
  }
}

TEST_F(KeyShortcutsTest, ACoveredScreenTakesNoKeysButEsc) {
  Press('1');
  ASSERT_TRUE(registry().upgradeUi->IsShow());
  Press('2');
  EXPECT_FALSE(registry().levelUI->IsShow()) << "the level button is under the upgrade panel";
  game.mainUI().curTime = 0.0f;
  game.runtime().keyboard().Press(KeyboardInput::kSpace);
  game.Frame();
  EXPECT_FLOAT_EQ(game.mainUI().curTime, 0.0f) << "the hourglass is under the panel too";
  Press(KeyboardInput::kEscape);
  EXPECT_FALSE(registry().upgradeUi->IsShow()) << "Esc still closes the panel on top";
}

TEST_F(KeyShortcutsTest, EscLeavesAPanelAloneThatTheGiftCodePanelCovers) {
  game.Press(game.mainUI().settingBtn);
  game.Press(dynamic_cast<RovSettingUI&>(*registry().settingUI).giftCodeBtn);
  const GiftCodeUI& gifts = *UIManager::Instance().giftCodeUI;
  ASSERT_TRUE(gifts.IsShow());
  Press(KeyboardInput::kEscape);
  EXPECT_TRUE(registry().settingUI->IsShow()) << "its close button is under the gift-code panel";
  EXPECT_TRUE(gifts.IsShow());
}

TEST_F(KeyShortcutsTest, SpacePressesTheHourglassAndMTheMergeButton) {
  game.mainUI().curTime = 0.0f;
  game.runtime().keyboard().Press(KeyboardInput::kSpace);
  game.Frame();
  // One press adds one second, and the single frame leaves the forge clock no time to add its own.
  EXPECT_FLOAT_EQ(game.mainUI().curTime, 1.0f);

  Press('m');  // still locked: the offer to unlock it
  MessageBoxUI& box = *UIManager::Instance().messageBoxUI;
  EXPECT_TRUE(box.IsShow());
  Press(KeyboardInput::kEscape);
  EXPECT_TRUE(box.IsShow()) << "a message box waits for its answer";
}

// Letters typed into a text field are text: the screenshot key and the debug run's interstitial
// key, like the main screen's, wait until the field has lost the focus.
TEST_F(KeyShortcutsTest, NoShortcutTakesAKeyWhileATextFieldHasTheFocus) {
  auto& shot = game.runtime().activeScene().CreateObject("ScreenShot").AddComponent<ScreenShot>();
  game.runtime().activeScene().CreateObject("InterstitialKey").AddComponent<InterstitialKey>().manager =
      &SDKManagerV2::Instance();
  game.RunFor(3.0);  // the interstitial has loaded
  const SimulatedAdNetwork& network = *TopOnSDK::Instance().network;
  ASSERT_TRUE(network.InterReady(TopOnSDK::Instance().interId));

  game.Press(game.mainUI().settingBtn);
  game.Press(dynamic_cast<RovSettingUI*>(registry().settingUI)->giftCodeBtn);
  GiftCodeUI& codes = *UIManager::Instance().giftCodeUI;
  ASSERT_TRUE(codes.IsShow());
  const Rect2D field = codes.inputField->gameObject().GetComponent<RectTransform>()->ScreenRect();
  game.runtime().ui().Down((field.xMin + field.xMax) / 2.0f, (field.yMin + field.yMax) / 2.0f);
  game.runtime().ui().Up((field.xMin + field.xMax) / 2.0f, (field.yMin + field.yMax) / 2.0f);
  ASSERT_TRUE(codes.inputField->isFocused());

  for (const char key : {ScreenShot::kDefaultKey, InterstitialKey::kKey}) Press(key);
  EXPECT_EQ(shot.i, 0) << "a screenshot was taken";
  EXPECT_FALSE(network.showing().active) << "an interstitial was shown";

  game.runtime().ui().Submit();  // the field lets the focus go
  ASSERT_FALSE(codes.inputField->isFocused());
  Press(ScreenShot::kDefaultKey);
  EXPECT_EQ(shot.i, 1);
  game.runtime().keyboard().Press(InterstitialKey::kKey);
  game.Frame();
  EXPECT_TRUE(network.showing().active);
}

}  // namespace
}  // namespace rovane
