#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/support/HeadlessGame.h"
#include "engine/config/Settings.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/util/Util.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/settings/RovBagUI.h"
#include "game/ui/settings/RovJobUI.h"
#include "game/ui/settings/RovQDUI.h"

namespace rovane {
namespace {

constexpr const char* kStoreLink = "https://tap.example/rovane?channel=TapTap";
// 86,400 seconds, enough to move the clock to the same time on the next day.
constexpr long long kDaySeconds = 24LL * 60 * 60;

// The shipped settings with the store channel and the store page of the case.
Settings SettingsFor(const std::string& channel, const std::string& storeLink) {
  const std::filesystem::path file = std::filesystem::path(ROVANE_DATA_DIR) / "config" / "settings.toml";
  std::string text = ReadWholeFile(file).bytes.value_or("");
  // Replaces the first occurrence. A text that is not found is reported as a failure, because
  // otherwise the case would quietly run with the shipped value.
  const auto replace = [&text](const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  };
  replace("channel = \"TapTap\"", "channel = \"" + channel + "\"");
  replace("tapTapStore = \"\"", "tapTapStore = \"" + storeLink + "\"");
  std::string error;
  std::optional<Settings> settings = Settings::Parse(text, "settings.toml", error);
  EXPECT_TRUE(settings) << error;
  // If parsing failed, value() throws and ends the test here, after the error has been reported.
  return settings.value();
}

class SmallPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformBridge::SetUrlHandler([this](const std::string& url) { opened.push_back(url); });
  }
  void TearDown() override { PlatformBridge::Reset(); }
  // A panel shown at the start has popped out by the time the player reaches it.
  void Start(const std::string& channel, const std::string& storeLink) {
    game.SetSettings(SettingsFor(channel, storeLink));
    game.Start();
    game.RunFor(0.5);
  }
  RovQDUI& prompt() { return *RovUIManager::Instance().qdUI; }
  bool PromptShown() { return prompt().IsShow(); }

  HeadlessGame game;
  std::vector<std::string> opened;
};

TEST_F(SmallPanelsTest, TheStorePromptShowsAtTheFirstStartOfEachDayOnTapTapOnly) {
  Start("TapTap", kStoreLink);
  ASSERT_TRUE(PromptShown());
  EXPECT_EQ(prompt().qdTitleText->text, Localization::Instance().GetString("qdtitle"));
  EXPECT_EQ(prompt().goText->text, Localization::Instance().GetString("qdgo"));
  game.Press(prompt().noBtn);
  EXPECT_FALSE(PromptShown());

  // A second start on the same day stays without a prompt, a start 24 hours later shows it once,
  // and the start after that is quiet again.
  game.Restart();
  EXPECT_FALSE(PromptShown());
  game.clock().Advance(kDaySeconds);
  game.Restart();
  EXPECT_TRUE(PromptShown());
  game.Restart();
  EXPECT_FALSE(PromptShown());
  // Declining and restarting must never open the store page.
  EXPECT_TRUE(opened.empty());
}

TEST_F(SmallPanelsTest, GoingOpensTheStorePageAndClosesThePrompt) {
  Start("TapTap", kStoreLink);
  ASSERT_TRUE(PromptShown());
  game.Press(prompt().goBtn);
  // Comparing the whole list proves that the page was opened exactly once and nothing else with
  // it.
  EXPECT_EQ(opened, std::vector<std::string>{kStoreLink});
  EXPECT_FALSE(PromptShown());
}

struct NoPromptCase {
  const char* channel;
  const char* storeLink;
};

class NoPromptTest : public SmallPanelsTest, public ::testing::WithParamInterface<NoPromptCase> {};

// Another channel never prompts; TapTap without a store page does not, and keeps the day unmarked.
TEST_P(NoPromptTest, NoPromptAndTheDayStaysUnmarked) {
  Start(GetParam().channel, GetParam().storeLink);
  EXPECT_FALSE(PromptShown());
  EXPECT_FALSE(game.store().HasKey(Util::kLastEnterDayKey));
}

// The first two cases carry a store link, so only their channel can hold the prompt back.
INSTANTIATE_TEST_SUITE_P(Cases, NoPromptTest,
                         ::testing::Values(NoPromptCase{"HYKB", kStoreLink}, NoPromptCase{"GooglePlay", kStoreLink},
                                           NoPromptCase{"TapTap", ""}));

TEST_F(SmallPanelsTest, TheBagButtonOpensTheBagAndItsCloseButtonsHideIt) {
  Start("None", "");
  RovBagUI& bag = *dynamic_cast<RovBagUI*>(RovUIManager::Instance().bagUI);
  // The backdrop is pressed beside the panel, where it shows.
  for (const auto& [close, spot] :
       {std::pair{bag.btnClose.get(), HeadlessGame::kCentre}, {bag.bgClose.get(), HeadlessGame::kNearTop}}) {
    game.Press(game.mainUI().bagBtn);
    ASSERT_TRUE(bag.IsShow());
    EXPECT_EQ(bag.titleText->text, Localization::Instance().GetString("bagTitle"));
    EXPECT_FALSE(bag.titleText->text.empty());
    game.Press(close, spot);
    EXPECT_FALSE(bag.IsShow());
  }
}

// The test's finger is a player's: a button under an open panel, or on a hidden one, cannot be
// pressed, and the test that tries fails saying what is in the way.
TEST_F(SmallPanelsTest, APressUnderAnOpenPanelOrOnAHiddenOneFailsAndSaysWhy) {
  Start("None", "");
  RovBagUI& bag = *dynamic_cast<RovBagUI*>(RovUIManager::Instance().bagUI);
  game.Press(game.mainUI().bagBtn);
  ASSERT_TRUE(bag.IsShow());
  EXPECT_NONFATAL_FAILURE(game.Press(game.mainUI().upgradeBtn),
                          "upgradeBtn is covered by Game/Canvas/RovUIRoot/BagUI/");
  EXPECT_FALSE(RovUIManager::Instance().upgradeUi->IsShow());
  EXPECT_TRUE(bag.IsShow());

  game.Press(bag.btnClose);
  ASSERT_FALSE(bag.IsShow());
  EXPECT_NONFATAL_FAILURE(game.Press(bag.btnClose),
                          "btnClose is hidden: Game/Canvas/RovUIRoot/BagUI/mainRoot is not shown");
}

TEST_F(SmallPanelsTest, TheJobPanelOpensAndClosesThroughTheRegistry) {
  Start("None", "");
  RovJobUI& job = *dynamic_cast<RovJobUI*>(RovUIManager::Instance().jobUI);
  for (const auto& [close, spot] :
       {std::pair{job.btnClose.get(), HeadlessGame::kCentre}, {job.bgClose.get(), HeadlessGame::kNearTop}}) {
    job.Show();
    game.RunFor(0.5);
    ASSERT_TRUE(job.IsShow());
    EXPECT_EQ(job.titleText->text, Localization::Instance().GetString("jobTitle"));
    game.Press(close, spot);
    EXPECT_FALSE(job.IsShow());
  }
}

}  // namespace
}  // namespace rovane
