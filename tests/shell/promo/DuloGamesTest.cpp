/*
 * Tests the catalogue of games, which is read from TOML text, and the way desktop addresses are
 * prepared for the browser. Catalogue builds a DuloGames for one channel; the tests then look up
 * records, draw random ones and open store pages, with RecordedLinks noting what would be opened.
 * The channel matters twice: it decides whether the Apple row is kept while reading, and later
 * which of a record's addresses is opened.
 */
#include "shell/promo/DuloGames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/files/ReadWholeFile.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/platform/Random.h"
#include "shell/links/DesktopUrlHandler.h"
#include "shell/support/RecordedLinks.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

// The rows are picked for their edge cases: type 1 occurs twice, type 2 has no page, type 5 is for
// Apple alone, and the ad list names 9, which has no row. On other channels that leaves four
// records.
constexpr const char* kThree = R"(
adGameList = [1, 2, 9]
[[game]]
gameType = 0
name = "罗万"
nameEn = "Rovane"
androidUrl = "https://play.example/rovane"
tapUrl = "https://tap.example/rovane"
kbUrl = "https://kb.example/rovane"
coolApkUrl = "https://cool.example/rovane"
url4399 = "https://4399.example/rovane"
[[game]]
gameType = 1
name = "星港"
nameEn = "Star Harbour"
tapUrl = "https://tap.example/star"
[[game]]
gameType = 2
name = "林间小筑"
nameEn = "Forest Lodge"
[[game]]
gameType = 1
nameEn = "Second Star Harbour"
[[game]]
gameType = 5
nameEn = "Apple only"
appleOnly = true
)";

// A text that cannot be read is recorded as a failure with the reader's message, but the object is
// still returned and the test goes on.
DuloGames Catalogue(const char* text, EChannelType channel = EChannelType::TapTap) {
  DuloGames games(EGameType::Rovane, channel);
  std::string error;
  EXPECT_TRUE(games.InitDuloGameData(text, error)) << error;
  return games;
}

TEST(DuloGamesTest, TheShippedCatalogueReadsAndListsThisGame) {
  // Reads the game's own data file rather than a sample, so an edit that breaks it or drops this
  // game's row fails here.
  const auto text = ReadWholeFile(std::filesystem::path(ROVANE_DATA_DIR) / DuloGames::kCatalogueFile);
  // An ASSERT, because the bytes are dereferenced on the next line; the check on the current
  // record below guards curGameData in the same way.
  ASSERT_TRUE(text.bytes) << FileReadErrorText(text.error);
  DuloGames games = Catalogue(text.bytes->c_str());
  ASSERT_NE(games.GetCurDuloGameData(), nullptr);
  EXPECT_EQ(games.curGameData->nameEn, "Rovane");
  EXPECT_FALSE(games.adGameList.empty());
}

TEST(DuloGamesTest, LookupsReturnTheFirstRecordAndTheAppleRowOnlyOnTheAppStore) {
  DuloGames games = Catalogue(kThree);
  EXPECT_EQ(games.GetDuloGameData(EGameType{1})->nameEn, "Star Harbour");
  EXPECT_EQ(games.GetDuloGameData(EGameType{5}), nullptr);
  // Both rows of type 1 stay in the list, even though a lookup returns just the first: types 0, 1,
  // 2 and 1 make four.
  EXPECT_EQ(games.duloGameDataList().size(), 4U);
  DuloGames apple = Catalogue(kThree, EChannelType::AppleStore);
  EXPECT_EQ(apple.duloGameDataList().back().nameEn, "Apple only");
}

TEST(DuloGamesTest, ABrokenCatalogueIsRefusedAndLeavesNoGames) {
  DuloGames games(EGameType::Rovane, EChannelType::TapTap);
  std::string error;
  // One row without its type fails the whole reading, and the message has to name the field so
  // that the row can be corrected.
  EXPECT_FALSE(games.InitDuloGameData("[[game]]\nname = \"no type\"\n", error));
  EXPECT_NE(error.find("gameType"), std::string::npos) << error;
  EXPECT_TRUE(games.duloGameDataList().empty());
  EXPECT_FALSE(games.InitDuloGameData("[[game]\n", error));
}

TEST(DuloGamesTest, RandomPicksAreOtherGamesWithRecordsAndNoneWhenThereAreNone) {
  // A fixed seed, so that a failing run can be repeated.
  Random random(7);
  DuloGames several = Catalogue(kThree);
  std::set<std::string> picked;
  // In 200 draws each of the three other records is expected to turn up, the second row of type 1
  // included, while this game's own never may.
  for (int i = 0; i < 200; ++i) {
    picked.insert(several.GetRandomDuloGameData(random)->nameEn);
    const DuloGameData* ad = several.GetRandomAdGameData(random);
    ASSERT_NE(ad, nullptr);
    EXPECT_NE(ad->gameType, EGameType{9}) << "an entry without a record is skipped";
  }
  EXPECT_EQ(picked.count("Rovane"), 0U);
  EXPECT_EQ(picked.size(), 3U);

  DuloGames one = Catalogue("adGameList = [1]\n[[game]]\ngameType = 0\n[[game]]\ngameType = 1\nnameEn = \"Only\"\n");
  EXPECT_EQ(one.GetRandomDuloGameData(random)->nameEn, "Only");
  EXPECT_EQ(one.GetRandomAdGameData(random)->nameEn, "Only");

  // The one record is this game's own and ad entry 4 has no record, so there is nothing to pick.
  // Both calls return null, which callers have to check before using the result.
  DuloGames none = Catalogue("adGameList = [4]\n[[game]]\ngameType = 0\n");
  EXPECT_EQ(none.GetRandomDuloGameData(random), nullptr);
  EXPECT_EQ(none.GetRandomAdGameData(random), nullptr);
  EXPECT_EQ(Catalogue("").GetRandomDuloGameData(random), nullptr);
}

struct PageCase {
  EChannelType channel;
  // On TapTap this swaps the channel's own page for kbUrl; on GooglePlay the androidUrl page is
  // opened either way.
  bool isKB;
  const char* page;
};

TEST(DuloGamesTest, TheStorePageFollowsTheChannel) {
  // The catalogue has no separate field for WDJ, which shares tapUrl with TapTap.
  const std::vector<PageCase> cases = {
      {EChannelType::WDJ, false, "https://tap.example/rovane"},
      {EChannelType::TapTap, false, "https://tap.example/rovane"},
      {EChannelType::GooglePlay, true, "https://play.example/rovane"},
      {EChannelType::GooglePlay, false, "https://play.example/rovane"},
      {EChannelType::HYKB, false, "https://kb.example/rovane"},
      {EChannelType::CoolApk, false, "https://cool.example/rovane"},
      {EChannelType::Game4399, false, "https://4399.example/rovane"},
      {EChannelType::TapTap, true, "https://kb.example/rovane"},
  };
  for (const PageCase& c : cases) {
    DuloGames games = Catalogue(kThree, c.channel);
    // A new recorder for each case, so opened holds just the page of that case.
    RecordedLinks links;
    EXPECT_TRUE(games.OpenCurGameOnMarket(c.isKB));
    EXPECT_EQ(links.opened, (std::vector<std::string>{c.page})) << static_cast<int>(c.channel) << " " << c.isKB;
  }
}

TEST(DuloGamesTest, NoRecordOrAnEmptyPageOpensNothing) {
  LogLines log;
  DuloGames games = Catalogue(kThree);
  RecordedLinks links;
  EXPECT_FALSE(games.OpenGameOnMarket(nullptr, false));
  EXPECT_EQ(log.errors.front(), "data is null");
  // Type 2 does have a record, so this refusal comes from its empty address and not from a failed
  // lookup.
  EXPECT_FALSE(games.OpenGameOnMarket(games.GetDuloGameData(EGameType{2}), false));
  EXPECT_TRUE(links.opened.empty());
  EXPECT_FALSE(DuloGames::CheckInstall("org.rovane.game"));
}

struct AddressCase {
  const char* url;
  // Empty when nothing may be passed to the browser.
  const char* browser;
};

TEST(DesktopUrlHandlerTest, PhoneStoreAddressesOpenTheirWebPageAndOnlyWebAddressesReachTheBrowser) {
  // A market address with an id is turned into the matching web page, and one without an id has no
  // page to open. The file address and the option-like text are turned away because xdg-open would
  // take them as a local file and a switch.
  const std::vector<AddressCase> cases = {
      {"market://details?id=org.rovane.game", "https://play.google.com/store/apps/details?id=org.rovane.game"},
      {"https://www.taptap.cn/app/rovane", "https://www.taptap.cn/app/rovane"},
      {"market://details?id=", ""},
      {"file:///etc/passwd", ""},
      {"--help", ""},
      {"", ""},
  };
  for (const AddressCase& c : cases) EXPECT_EQ(DesktopUrlHandler::BrowserAddress(c.url), c.browser) << c.url;
  // The whole address stays a single argument, semicolon and space included, instead of being
  // joined into a command line that a shell would split.
  EXPECT_EQ(DesktopUrlHandler::Command("https://a.example/x;rm -rf"),
            (std::vector<std::string>{"xdg-open", "https://a.example/x;rm -rf"}));
}

}  // namespace
}  // namespace rovane
