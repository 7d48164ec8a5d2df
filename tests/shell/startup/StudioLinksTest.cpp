/*
 * Drives a started game and checks what it hands to the platform: links opened, text shared,
 * errors logged and tips shown. The fixture holds a log recorder and a link recorder next to an
 * AdScene, so a test acts on the scene and then compares what the recorders collected. Catalogue
 * and game type have to be set before the scene starts, because Start hands them to Main just
 * before activating it. The HYKB tests need no scene and put one component into a bare Runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "shell/launch/HYKBManager.h"
#include "shell/support/AdScene.h"
#include "shell/support/RecordedLinks.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

// This build is game 0 on TapTap (AdScene's channel); the studio has one other game.
constexpr const char* kCatalogue = R"(adGameList = [1]
[[game]]
gameType = 0
nameEn = "This game"
tapUrl = "https://tap.example/this"
[[game]]
gameType = 1
nameEn = "Star Harbour"
tapUrl = "https://tap.example/harbour"
)";

class StudioLinksTest : public ::testing::Test {
 protected:
  // The fields come first because scene.Start() reads them; scene.gameType would otherwise stay
  // Main::kGameTypeNone and match no entry chosen here.
  void Start() {
    scene.catalogue = kCatalogue;
    scene.gameType = 0;
    scene.Start();
  }
  // Needs Start() first: scene.letter is null until the scene has built the letter.
  void ShowLetter() {
    scene.letter->Show([this] { ++paid; });
    scene.Frame();
  }

  // Members are destroyed in reverse order, so both recorders are in place before the scene exists
  // and stay until it is gone.
  LogLines log;
  RecordedLinks links;
  AdScene scene;
  int paid = 0;
};

TEST_F(StudioLinksTest, MainBuildsTheStudiosGamesBeforeItsFirstFrame) {
  Start();
  DuloGames& games = scene.main->duloGames;
  ASSERT_EQ(games.duloGameDataList().size(), 2U);
  ASSERT_NE(games.GetCurDuloGameData(), nullptr);
  EXPECT_EQ(games.GetCurDuloGameData()->nameEn, "This game");
  // Type 1 is the second catalogue entry, so its tapUrl is expected.
  EXPECT_EQ(games.StorePage(*games.GetDuloGameData(EGameType{1}), false), "https://tap.example/harbour")
      << "the channel's store";
}

TEST_F(StudioLinksTest, ABrokenCatalogueLeavesNoGamesAndSaysWhy) {
  // A string stands where a number belongs. The fixture's Start() is bypassed because it would
  // overwrite this catalogue with the good one.
  scene.catalogue = "[[game]]\ngameType = \"seven\"\n";
  scene.Start();
  EXPECT_TRUE(scene.main->duloGames.duloGameDataList().empty());
  // ASSERT stops the test here when nothing was logged, which keeps errors[0] below within bounds.
  ASSERT_EQ(log.errors.size(), 1U);
  EXPECT_TRUE(log.errors[0].starts_with("config/games.toml: game 1: ")) << log.errors[0];
}

TEST_F(StudioLinksTest, TheLettersForumButtonPaysAndOpensThisGamesStorePage) {
  Start();
  // AdScene does not connect the letter to Main's games, so the test does it, after Start has
  // created both.
  scene.letter->games = &scene.main->duloGames;
  ShowLetter();
  scene.letter->gameInfoBtn->Click();
  EXPECT_EQ(paid, 1);
  // Comparing the whole list also catches a link opened twice.
  EXPECT_EQ(links.opened, std::vector<std::string>{"https://tap.example/this"});
  EXPECT_FALSE(scene.letter->IsShow());
}

struct GroupCase {
  const char* name;
  const char* group;
  std::vector<std::string> opened;
  std::size_t errors;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LetterGroupTest : public StudioLinksTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(LetterGroupTest, TheLettersQQButtonPaysAndOpensTheGroupWhenThereIsOne) {
  Start();
  scene.letter->qqGroup = GetParam().group;
  ShowLetter();
  scene.letter->qqBtn->Click();
  // Payment does not depend on the link: with an empty group the player is still paid once and the
  // letter still closes, while nothing opens and one error is logged.
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(links.opened, GetParam().opened);
  EXPECT_EQ(log.errors.size(), GetParam().errors);
  EXPECT_FALSE(scene.letter->IsShow());
}

INSTANTIATE_TEST_SUITE_P(
    Groups, LetterGroupTest,
    ::testing::Values(GroupCase{"configured", "https://qm.example/group", {"https://qm.example/group"}, 0},
                      GroupCase{"none", "", {}, 1}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

TEST_F(StudioLinksTest, SharingPutsTheTextWhereThePlatformSharesAndSaysSo) {
  Start();
  std::vector<std::string> shared;
  // Stands in for the platform's share call; true means it took the text. The lambda refers to a
  // local of this test, so it must not be called once the body has ended.
  scene.main->shareText = [&shared](const std::string& text) {
    shared.push_back(text);
    return true;
  };
  scene.main->AndroidNativeShare("Come and forge with me");
  scene.Frame();
  EXPECT_EQ(shared, std::vector<std::string>{"Come and forge with me"});
  EXPECT_EQ(scene.Tips(), std::vector<std::string>{"Copied to the clipboard"});
}

TEST_F(StudioLinksTest, WithoutASharePlatformSharingIsAnErrorAndTellsNothing) {
  Start();
  // shareText is left unset, which is how a platform without sharing looks to Main.
  scene.main->AndroidNativeShare("Come and forge with me");
  scene.Frame();
  EXPECT_EQ(log.errors, std::vector<std::string>{"share: this platform cannot share"});
  EXPECT_TRUE(scene.Tips().empty());
}

TEST_F(StudioLinksTest, ARefusedShareClaimsNoCopy) {
  Start();
  // The hook exists but answers false, so the tip about the clipboard must not appear.
  scene.main->shareText = [](const std::string&) { return false; };
  scene.main->AndroidNativeShare("Come and forge with me");
  scene.Frame();
  EXPECT_TRUE(scene.Tips().empty());
}

// An empty `opened` marks a case that must be refused: the call returns false, no link opens and
// one error is logged.
struct PageCase {
  const char* name;
  const char* page;
  const char* gameId;
  std::vector<std::string> opened;
};

class HykbPageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(HykbPageTest, OpenOnHYKBAppOpensThePageOfAPlainGameIdOnly) {
  const PageCase& c = GetParam();
  const LogLines log;
  RecordedLinks links;
  Runtime runtime;
  auto& launcher = runtime.activeScene().CreateObject("HYKBManager").AddComponent<HYKBManager>();
  launcher.gamePage = c.page;
  EXPECT_EQ(launcher.OpenOnHYKBApp(c.gameId), !c.opened.empty());
  EXPECT_EQ(links.opened, c.opened);
  EXPECT_EQ(log.errors.size(), c.opened.empty() ? 1U : 0U);
}

// The id replaces {0}, so 24680 gives /a/24680.htm. Three cases keep a good page and spoil the id;
// "no page" keeps the good id and empties the page.
INSTANTIATE_TEST_SUITE_P(Pages, HykbPageTest,
                         ::testing::Values(PageCase{"plain",
                                                    "https://www.3839.com/a/{0}.htm",
                                                    "24680",
                                                    {"https://www.3839.com/a/24680.htm"}},
                                           PageCase{"path", "https://www.3839.com/a/{0}.htm", "1/../../evil", {}},
                                           PageCase{"query", "https://www.3839.com/a/{0}.htm", "1?x=y", {}},
                                           PageCase{"empty", "https://www.3839.com/a/{0}.htm", "", {}},
                                           PageCase{"no page", "", "24680", {}}),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                           std::string name = info.param.name;
                           // GoogleTest allows no spaces in parameterised test names, so "no page"
                           // becomes "no_page".
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
}  // namespace rovane
