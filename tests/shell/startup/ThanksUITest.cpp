/*
 * Starts the ad scene once per system language, shows the thank-you letter and checks its text,
 * its visible buttons and that the reward button pays once and closes it. The language must be
 * passed to Start, which sets it on the localization before activating that object.
 */
#include <gtest/gtest.h>

#include "shell/support/AdScene.h"

namespace rovane {
namespace {

struct LetterCase {
  SystemLanguage language;
  const char* opening;
  const char* getReward;
};

class ThanksUITest : public ::testing::TestWithParam<LetterCase> {};

TEST_P(ThanksUITest, TheLetterSpeaksTheInterfaceLanguageAndOnlyItsRewardButtonShows) {
  AdScene scene;
  scene.Start(GetParam().language);
  int paid = 0;
  scene.letter->Show([&paid] { ++paid; });
  scene.Frame();
  // Only the opening is compared, so the rest of the letter can be reworded without touching this
  // test.
  EXPECT_TRUE(scene.letter->contentText->text.starts_with(GetParam().opening)) << scene.letter->contentText->text;
  EXPECT_EQ(scene.letter->getRewardText->text, GetParam().getReward);
  EXPECT_EQ(scene.letter->contentText->text.find("<color=red>"), std::string::npos) << "colours are written as hex";
  EXPECT_FALSE(scene.letter->qqBtn->gameObject().activeSelf());
  EXPECT_FALSE(scene.letter->gameInfoBtn->gameObject().activeSelf());
  scene.letter->getRewardBtn->Click();
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(scene.letter->IsShow());
}

// Japanese expects the English texts, which covers the fallback for a language without a letter of
// its own.
INSTANTIATE_TEST_SUITE_P(
    Languages, ThanksUITest,
    ::testing::Values(LetterCase{SystemLanguage::ChineseSimplified, "<size=38>DuloGame 工作室的感谢信</size>",
                                 "获得奖励"},
                      LetterCase{SystemLanguage::Spanish, "<size=38>DuloGameStudio le expresa", "Recoger"},
                      LetterCase{SystemLanguage::English, "<size=38>Thank you from DuloGameStudio", "Get Reward"},
                      LetterCase{SystemLanguage::Japanese, "<size=38>Thank you from DuloGameStudio", "Get Reward"}));

}  // namespace
}  // namespace rovane
