#include <gtest/gtest.h>

#include "app/support/HeadlessGame.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "game/core/PlayerData.h"
#include "game/ui/profile/ExportUI.h"
#include "game/ui/profile/PlayerOptions.h"
#include "game/ui/profile/ProfilePanels.h"
#include "game/ui/profile/SettingOptions.h"
#include "game/ui/profile/StatisticsUI.h"

namespace rovane {
namespace {

// The settings panel's conveniences, built from their layout into a box of the game UI as the
// settings panel holds them, pressed as a player would.
class SettingOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    GameObject& box = RovUIManager::Instance().rovUIRootTsf->gameObject();
    ASSERT_EQ(ProfilePanels::BuildSettingOptions(game.runtime(), box), std::nullopt);
    options = game.runtime().FindObjectOfType<SettingOptions>();
    ASSERT_NE(options, nullptr);
    game.Frame();
  }
  ~SettingOptionsTest() override { PlatformBridge::Reset(); }

  HeadlessGame game;
  SettingOptions* options = nullptr;
};

TEST_F(SettingOptionsTest, TheSwitchesCycleThroughTheirChoicesAndShowTheOneTheyHold) {
  const Localization& texts = Localization::Instance();
  const struct {
    NumberNotation notation;
    const char* sample;
  } notations[] = {{NumberNotation::Scientific, "1.23e7"},
                   {NumberNotation::Engineering, "12.34e6"},
                   {NumberNotation::Letters, "12.34M"}};
  EXPECT_EQ(options->notationText->text, texts.GetFormatString("settingNotation", "12.34M"));
  for (const auto& n : notations) {
    game.Tap(options->notationBtn);
    EXPECT_EQ(game.player().display.notation, n.notation);
    EXPECT_EQ(options->notationText->text, texts.GetFormatString("settingNotation", n.sample));
  }
  const struct {
    CalmAnimations level;
    const char* key;
  } calm[] = {
      {CalmAnimations::Reduced, "calmReduced"}, {CalmAnimations::Off, "calmOff"}, {CalmAnimations::Full, "calmFull"}};
  for (const auto& c : calm) {
    game.Tap(options->calmBtn);
    EXPECT_EQ(game.player().display.calmAnimations, c.level);
    EXPECT_EQ(options->calmText->text, texts.GetString(c.key));
  }
}

TEST_F(SettingOptionsTest, TheButtonsOpenTheExportBoxAndTheStatistics) {
  PlayerOptions& player = PlayerOptions::Instance();
  game.Tap(options->exportBtn);
  EXPECT_TRUE(player.exportUI->IsShow());
  EXPECT_TRUE(PlatformBridge::GetClipboardText().has_value());
  player.exportUI->Hide();
  game.RunFor(1.0);
  game.Press(options->importBtn);
  EXPECT_TRUE(player.exportUI->IsShow());
  EXPECT_FALSE(player.exportUI->copyBtn->gameObject().activeSelf()) << "an import shows no code to copy";
  game.Press(player.exportUI->btnClose);
  game.Tap(options->statisticsBtn);
  EXPECT_TRUE(player.statisticsUI->IsShow());
}

}  // namespace
}  // namespace rovane
