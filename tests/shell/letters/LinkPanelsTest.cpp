#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/config/Settings.h"
#include "engine/platform/Random.h"
#include "framework/support/PanelScene.h"
#include "framework/widgets/BackgroundFitter.h"
#include "shell/letters/AdsPanel.h"
#include "shell/letters/CurueItem.h"
#include "shell/letters/CuruePanel.h"
#include "shell/letters/JoinQQ.h"
#include "shell/letters/RateUsPanel.h"
#include "shell/promo/DuloGameItem.h"
#include "shell/promo/DuloGames.h"
#include "shell/support/RecordedLinks.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

// The record for game type 0, which is the type the fixture's catalogue is created for. Its tapUrl
// is the page the rating test expects on the TapTap channel.
constexpr const char* kGames = R"(
[[game]]
gameType = 0
nameEn = "Rovane"
tapUrl = "https://tap.example/rovane"
)";

// A panel of the shell under the scene's canvas: its root and buttons, switched off until shown.
template <typename Panel>
Panel& BuildPanel(GameObject& parent, const char* name) {
  // The panel's own object stays active and just its root is switched off, so a panel that reports
  // itself shown has really switched the root on.
  GameObject& object = parent.scene().CreateObject(name, &parent);
  object.AddComponent<RectTransform>();
  auto& panel = object.AddComponent<Panel>();
  GameObject& root = parent.scene().CreateObject("Root", &object);
  panel.rootRect = &root.AddComponent<RectTransform>();
  root.SetActive(false);
  return panel;
}

Button& AddButton(GameObject& parent, const char* name) {
  GameObject& object = parent.scene().CreateObject(name, &parent);
  object.AddComponent<RectTransform>();
  object.AddComponent<Image>();
  return object.AddComponent<Button>();
}

Text& AddText(GameObject& parent, const char* name) {
  GameObject& object = parent.scene().CreateObject(name, &parent);
  object.AddComponent<RectTransform>();
  return object.AddComponent<Text>();
}

class LinkPanelsTest : public ::testing::Test {
 protected:
  // A constructor cannot use the ASSERT macros because they return a value, so a bad catalogue is
  // reported with EXPECT.
  LinkPanelsTest() : games(EGameType::Rovane, EChannelType::TapTap) {
    std::string error;
    EXPECT_TRUE(games.InitDuloGameData(kGames, error)) << error;
  }
  GameObject& Canvas() { return scene.manager->gameObject(); }
  // The click tests call this after the fields are wired and before the first click.
  void Frame() { scene.runtime().Frame(1.0f / 30.0f); }

  PanelScene scene;
  DuloGames games;
  RecordedLinks links;
};

TEST_F(LinkPanelsTest, TheRatingPanelShowsItsTextAndOpensThisGamesStorePage) {
  auto& rate = BuildPanel<RateUsPanel>(Canvas(), "RateUsPanel");
  rate.rateButton = &AddButton(rate.rootRect->gameObject(), "Rate");
  rate.contentText = &AddText(rate.rootRect->gameObject(), "Content");
  rate.games = &games;
  Frame();
  rate.Show();
  EXPECT_TRUE(rate.IsShow());
  EXPECT_EQ(rate.contentText->text, "Tell us what you think");
  rate.rateButton->Click();
  EXPECT_EQ(links.opened, (std::vector<std::string>{"https://tap.example/rovane"}));
}

class AdsPanelTest : public LinkPanelsTest {
 protected:
  // Wires the panel's fields first and runs a frame last, so derived tests can show and click at
  // once. Entry 0 is a web link and entry 1 a group link, and the button caption follows the
  // entry's type.
  AdsPanelTest() {
    ads = &BuildPanel<AdsPanel>(Canvas(), "AdsPanel");
    GameObject& root = ads->rootRect->gameObject();
    ads->leftButton = &AddButton(root, "Left");
    ads->rightButton = &AddButton(root, "Right");
    ads->freePlayButton = &AddButton(root, "FreePlay");
    ads->freeButtonText = &AddText(ads->freePlayButton->gameObject(), "Text");
    GameObject& picture = scene.runtime().activeScene().CreateObject("Picture", &root);
    picture.AddComponent<RectTransform>();
    picture.AddComponent<Image>();
    ads->background = &picture.AddComponent<BackgroundFitter>();
    ads->data = {{ETipType::OPEN_URL, "", "https://games.example/star", "UI/Art/AdsImage/MoreGame"},
                 {ETipType::QUN, "", "https://group.example/join", "UI/Art/AdsImage/JoinGroup"}};
    Frame();
  }
  AdsPanel* ads = nullptr;
};

TEST_F(AdsPanelTest, PagingWrapsBothWays) {
  Random random(3);
  ads->ShowAds(random);
  EXPECT_TRUE(ads->IsShow());
  ads->curIndex = 1;
  ads->rightButton->Click();
  EXPECT_EQ(ads->curIndex, 0);
  EXPECT_EQ(ads->freeButtonText->text, "Play free");
  ads->leftButton->Click();
  EXPECT_EQ(ads->curIndex, 1);
  EXPECT_EQ(ads->freeButtonText->text, "Join");
}

TEST_F(AdsPanelTest, FreePlayOpensTheShownLinkThenHidesAndTheAppStoreEntryOpensItsPage) {
  Random random(3);
  ads->ShowAds(random);
  ads->curIndex = 1;
  ads->freePlayButton->Click();
  EXPECT_FALSE(ads->IsShow());
  EXPECT_FALSE(ads->gameObject().isDestroyed()) << "hidden, so it can be shown again";
  ads->data.push_back({ETipType::APP_STORE, "org.rovane.game", "", ""});
  ads->ShowAds(random);
  ads->curIndex = 2;
  ads->FreePlayBtnClick();
  // The first address is that of entry 1, from before the hide; the second comes from the panel
  // being shown again.
  EXPECT_EQ(links.opened,
            (std::vector<std::string>{"https://group.example/join", "market://details?id=org.rovane.game"}));
}

TEST_F(AdsPanelTest, WithoutEntriesNothingShowsOrPagesAndEmptyAddressesAreNeverOpened) {
  LogLines log;
  // An entry without an address is reported as one error and opens nothing.
  ads->data = {{ETipType::OPEN_URL, "", "", ""}};
  Random random(1);
  ads->ShowAds(random);
  ads->FreePlayBtnClick();
  EXPECT_TRUE(links.opened.empty());
  EXPECT_EQ(log.errors.size(), 1U);
  // With no entries there is no index to wrap to: the panel must not show, and both paging buttons
  // leave curIndex at 0.
  ads->data.clear();
  ads->ShowAds(random);
  EXPECT_FALSE(ads->IsShow());
  ads->rightButton->Click();
  ads->leftButton->Click();
  EXPECT_EQ(ads->curIndex, 0);
}

TEST_F(LinkPanelsTest, TheCommunityButtonOpensTheConfiguredGroupAndNeverAnEmptyOne) {
  std::string error;
  const auto set = Settings::Parse("[links]\nqqGroup = \"https://group.example/qq\"\n", "settings.toml", error);
  const auto unset = Settings::Parse("[links]\nqqGroup = \"\"\n", "settings.toml", error);
  auto& join = Canvas().AddComponent<JoinQQ>();
  join.btn = &AddButton(Canvas(), "JoinQQ");
  // Starts with the empty group and swaps the settings after the frame has run. The second click
  // opens the new address, so the settings are read at the click and not kept from the start.
  join.settings = &*unset;
  Frame();
  join.btn->Click();
  EXPECT_TRUE(links.opened.empty());
  join.settings = &*set;
  join.btn->Click();
  EXPECT_EQ(links.opened, (std::vector<std::string>{"https://group.example/qq"}));
}

class PromotionCardTest : public LinkPanelsTest {
 protected:
  // The card is built switched off so that nothing acts on it before its fields are set. The test
  // fills in adType and then activates it, which is when the card looks for its game.
  DuloGameItem& Card(DuloGames& from) {
    GameObject& object = scene.runtime().activeScene().CreateObject("Card", &Canvas());
    object.SetActive(false);
    object.AddComponent<RectTransform>();
    auto& card = object.AddComponent<DuloGameItem>();
    card.games = &from;
    card.btn = &AddButton(object, "Button");
    card.name = &AddText(object, "Name");
    card.adText = &AddText(object, "Ad");
    card.icon = &AddButton(object, "Icon").gameObject().AddComponent<Image>();
    return card;
  }
};

TEST_F(PromotionCardTest, ShowsItsGameAndOpensItsPageOrHidesWhenItHasNoRecord) {
  // A separate catalogue, since the fixture's has no record for the advertised game type 1.
  DuloGames studio(EGameType::Rovane, EChannelType::TapTap);
  std::string error;
  ASSERT_TRUE(
      studio.InitDuloGameData("adGameList = [1]\n[[game]]\ngameType = 1\nname = \"星港\"\nnameEn = \"Star Harbour\"\n"
                              "tapUrl = \"https://tap.example/star\"\niconName = \"StarHarbour\"\n",
                              error))
      << error;
  DuloGameItem& card = Card(studio);
  card.adType = EGameType{1};
  card.gameObject().SetActive(true);
  Frame();
  EXPECT_TRUE(card.gameObject().activeSelf());
  EXPECT_EQ(card.name->text, "Star Harbour") << "a player of no Chinese language reads English";
  EXPECT_EQ(card.adText->text, "AD");
  card.btn->Click();
  EXPECT_EQ(links.opened, (std::vector<std::string>{"https://tap.example/star"}));

  // This catalogue knows type 0 alone and advertises nothing, so a card for type 3 finds no
  // record.
  DuloGames alone(EGameType::Rovane, EChannelType::TapTap);
  ASSERT_TRUE(alone.InitDuloGameData("adGameList = []\n[[game]]\ngameType = 0\n", error));
  DuloGameItem& empty = Card(alone);
  empty.adType = EGameType{3};
  // The card switches itself off again during activation; no frame is needed before the check.
  empty.gameObject().SetActive(true);
  EXPECT_FALSE(empty.gameObject().activeSelf()) << "nothing to offer: the card hides";
}

// A bar's height is its value times the chart's factor of 2: the value 3 gives 6. One new value
// for two bars is ignored, so bar 0 keeps 1 * 2 = 2; the matching list {5, 4} then raises it to
// 10.
TEST_F(LinkPanelsTest, TheBarChartBuildsOneNumberedBarPerValueAndRefreshesOnlyAMatchingList) {
  Runtime& runtime = scene.runtime();
  auto& chart = BuildPanel<CuruePanel>(Canvas(), "CuruePanel");
  chart.grid = &runtime.activeScene().CreateObject("Grid", &chart.rootRect->gameObject());
  chart.times = 2.0f;
  // The prefab sets barImage while it is built; the heights are later read through that field on
  // the bars made from it.
  chart.itemObj = Prefab("Bar", [](GameObject& bar) {
    bar.AddComponent<RectTransform>();
    auto& item = bar.AddComponent<CurueItem>();
    item.barImage = &bar.AddComponent<Image>();
  });
  chart.CreateItems({1.0f, 3.0f});
  // Stops the test here if the count is wrong, because height indexes the list without a bounds
  // check.
  ASSERT_EQ(chart.itemList.size(), 2U);
  const auto height = [&](std::size_t k) {
    return chart.itemList[k]->barImage->gameObject().GetComponent<RectTransform>()->sizeDelta.y;
  };
  EXPECT_FLOAT_EQ(height(1), 6.0f);
  chart.UpdateItems({5.0f});
  EXPECT_FLOAT_EQ(height(0), 2.0f) << "a list of another length changes nothing";
  chart.UpdateItems({5.0f, 4.0f});
  EXPECT_FLOAT_EQ(height(0), 10.0f);
}

}  // namespace
}  // namespace rovane
