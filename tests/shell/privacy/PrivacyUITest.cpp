#include "framework/localization/Localization.h"
#include "shell/privacy/PrivacyUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/support/PanelScene.h"
#include "shell/privacy/PrivacyHyperText.h"
#include "shell/promo/DuloGames.h"
#include "shell/startup/Main.h"
#include "shell/support/RecordedLinks.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

// The gameType has to match the EGameType::Rovane given to the fixture's games, as the panel takes
// the name it shows from this record.
constexpr const char* kGames = R"(
[[game]]
gameType = 0
name = "罗万"
nameEn = "Rovane"
)";
// GameName stands in two places, so replacing just the first would be noticed. The agreement comes
// before the policy here, the reverse of the order in which the links are numbered.
constexpr const char* kConsent = "欢迎来到GameName！请阅读《用户协议》和《隐私政策》。GameName祝您愉快！";
const Color kLinkBlue{0.1f, 0.3f, 0.9f, 1.0f};

// The consent panel as the scene builds it, over the panel scene, with Main and the studio's games.
class PrivacyUITest : public ::testing::Test {
 protected:
  PrivacyUITest() : games(EGameType::Rovane, EChannelType::TapTap) {
    std::string error;
    EXPECT_TRUE(games.InitDuloGameData(kGames, error)) << error;
    Scene& s = scene.runtime().activeScene();
    GameObject& mainObject = s.CreateObject("Main");
    mainObject.SetActive(false);
    main = &mainObject.AddComponent<Main>();
    main->channelType = EChannelType::TapTap;
    main->privacyUrl = "https://docs.example/privacy";
    main->userAgreementUrl = "https://docs.example/agreement";
    Main::SetInstance(main);

    GameObject& object = s.CreateObject("PrivacyUI", &scene.manager->gameObject());
    object.AddComponent<RectTransform>();
    panel = &object.AddComponent<PrivacyUI>();
    GameObject& root = s.CreateObject("PrivacyRoot", &object);
    panel->rootRect = &root.AddComponent<RectTransform>();
    panel->privacyText = &AddText(root, "privacyText");
    panel->privacyText->text = kConsent;
    panel->hyperText = &panel->privacyText->gameObject().AddComponent<PrivacyHyperText>();
    panel->hyperColor = kLinkBlue;
    panel->privacyStr = "《隐私政策》";
    panel->userAgreementStr = "《用户协议》";
    panel->okButton = &AddButton(root, "ok", panel->okText);
    panel->cancelButton = &AddButton(root, "cancel", panel->cancelText);
    panel->okText->text = "Agree";
    panel->cancelText->text = "Decline";
    panel->games = &games;
    root.SetActive(false);
    scene.RunFor(0.1);
  }
  static Text& AddText(GameObject& parent, const char* name) {
    GameObject& object = parent.scene().CreateObject(name, &parent);
    object.AddComponent<RectTransform>();
    return object.AddComponent<Text>();
  }
  static Button& AddButton(GameObject& parent, const char* name, Widget<Text>& label) {
    GameObject& object = parent.scene().CreateObject(name, &parent);
    object.AddComponent<RectTransform>();
    label = &AddText(object, "label");
    return object.AddComponent<Button>();
  }
  std::string Linked(std::size_t index) const {
    const RichText::Link& link = panel->privacyText->links.at(index);
    return panel->privacyText->text.substr(link.start, link.length);
  }

  PanelScene scene;
  DuloGames games;
  RecordedLinks links;
  Main* main = nullptr;
  PrivacyUI* panel = nullptr;
  int agreed = 0;
  int refused = 0;
};

TEST_F(PrivacyUITest, ShowingPutsTheGamesChineseNameInEveryPlaceAndTheGivenLabelsOverEveryPanel) {
  GameObject& canvas = *panel->gameObject().parent();
  scene.runtime().activeScene().CreateObject("PanelBuiltLater", &canvas).AddComponent<RectTransform>();
  // The game's name in the player's language: the Chinese one for a Chinese player.
  Localization::Instance().curLanguage = SystemLanguage::Chinese;
  panel->ShowPrivacyUI(
      "同意", "", [this] { ++agreed; }, [this] { ++refused; });
  EXPECT_TRUE(panel->IsShow());
  EXPECT_EQ(canvas.children().back(), &panel->gameObject()) << "drawn over the panels built after it";
  EXPECT_EQ(panel->privacyText->text, "欢迎来到罗万！请阅读《用户协议》和《隐私政策》。罗万祝您愉快！");
  EXPECT_EQ(panel->okText->text, "同意");
  EXPECT_EQ(panel->cancelText->text, "Decline") << "an empty label keeps the configured one";
  EXPECT_EQ(games.curGameData, games.GetDuloGameData(EGameType::Rovane));
}

TEST_F(PrivacyUITest, AgreeCallsBackAndHidesRefuseCallsBackAndStays) {
  panel->ShowPrivacyUI(
      "", "", [this] { ++agreed; }, [this] { ++refused; });
  // Refuse is clicked first because it leaves the panel open; agree hides it.
  panel->cancelButton->Click();
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(panel->IsShow());
  panel->okButton->Click();
  EXPECT_EQ(agreed, 1);
  EXPECT_FALSE(panel->IsShow());
}

TEST_F(PrivacyUITest, TheTwoDocumentLinksAreDrawnInTheLinkColourAndOpenTheirDocuments) {
  // Null callbacks are enough here, since the test clicks the links and neither button.
  panel->ShowPrivacyUI("", "", nullptr, nullptr);
  // Gives the hyper text time to find its titles in the text that has just been shown, before the
  // links are counted.
  scene.RunFor(0.1);
  ASSERT_EQ(panel->privacyText->links.size(), 2U);
  // The policy is link 0 although the agreement stands first in the text. The numbers follow a
  // fixed order and not the position, and ClickLink below relies on them.
  EXPECT_EQ(Linked(0), "《隐私政策》");
  EXPECT_EQ(Linked(1), "《用户协议》");
  EXPECT_EQ(panel->privacyText->links[0].color, kLinkBlue);
  EXPECT_TRUE(panel->hyperText->ClickLink(0));
  EXPECT_TRUE(panel->hyperText->ClickLink(1));
  EXPECT_EQ(links.opened, (std::vector<std::string>{"https://docs.example/privacy", "https://docs.example/agreement"}));
}

TEST_F(PrivacyUITest, ALinkTextMissingFromTheConsentTextIsLoggedAndStaysPlain) {
  panel->privacyText->text = "没有链接的文字";
  // Starts recording before the scene runs, so the error is caught whether it comes from the hyper
  // text's frames or from showing the panel.
  const LogLines log;
  scene.RunFor(0.1);
  panel->ShowPrivacyUI("", "", nullptr, nullptr);
  scene.RunFor(0.1);
  EXPECT_TRUE(panel->privacyText->links.empty());
  // Searches the whole list for the line, because neither title is in the text and other errors
  // may stand beside this one.
  EXPECT_NE(std::find(log.errors.begin(), log.errors.end(),
                      "the consent text has no \"《隐私政策》\": that link cannot be clicked"),
            log.errors.end());
}

// Main's documents: each operation opens its configured address, and an empty one is never opened.
struct DocumentCase {
  const char* name;
  EChannelType channel;
  // A pointer to a const member function of Main, which lets one test body run every document
  // operation.
  bool (Main::*open)() const;
  const char* opened;  // nullptr: nothing is opened
};

class MainDocumentsTest : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(MainDocumentsTest, OpensTheConfiguredAddressAndNeverAnEmptyOne) {
  PanelScene scene;
  GameObject& object = scene.runtime().activeScene().CreateObject("Main");
  object.SetActive(false);
  Main& main = object.AddComponent<Main>();
  main.channelType = GetParam().channel;
  // Game type 0 has no entry in ageTipUrls in this test, and that is what makes the ageTipUnset
  // case a refusal.
  main.gameType = 0;
  main.privacyUrl = "https://docs.example/privacy-cn";
  main.privacyGlobalUrl = "https://docs.example/privacy-global";
  main.userAgreementUrl = "https://docs.example/agreement";
  // Empty for the tapPrivacyUnset case while the agreement next to it is set, so a refusal must
  // come from the address asked for and not from its neighbour.
  main.privacyVeltoUrl = "";
  main.userAgreementVeltoUrl = "https://docs.example/tap-agreement";
  RecordedLinks links;
  const LogLines log;
  const bool opened = (main.*GetParam().open)();
  if (GetParam().opened == nullptr) {
    EXPECT_FALSE(opened);
    EXPECT_TRUE(links.opened.empty());
    EXPECT_FALSE(log.errors.empty()) << "a refusal is an error line";
  } else {
    EXPECT_TRUE(opened);
    EXPECT_EQ(links.opened, std::vector<std::string>{GetParam().opened});
  }
}

// OpenPrivacy is tried on three channels because its address depends on the channel: TapTap gets
// privacyUrl, while GooglePlay and AppleStore get privacyGlobalUrl. The first field of each case
// becomes part of the test's name, so it has to be unique and made of characters gtest accepts
// there.
INSTANTIATE_TEST_SUITE_P(
    Documents, MainDocumentsTest,
    ::testing::Values(
        DocumentCase{"privacyTapTap", EChannelType::TapTap, &Main::OpenPrivacy, "https://docs.example/privacy-cn"},
        DocumentCase{"privacyGooglePlay", EChannelType::GooglePlay, &Main::OpenPrivacy,
                     "https://docs.example/privacy-global"},
        DocumentCase{"privacyAppleStore", EChannelType::AppleStore, &Main::OpenPrivacy,
                     "https://docs.example/privacy-global"},
        DocumentCase{"agreement", EChannelType::HYKB, &Main::OpenUserAgreement, "https://docs.example/agreement"},
        DocumentCase{"tapPrivacyUnset", EChannelType::TapTap, &Main::OpenPrivacyVelto, nullptr},
        DocumentCase{"tapAgreement", EChannelType::TapTap, &Main::OpenUserAgreementVelto,
                     "https://docs.example/tap-agreement"},
        DocumentCase{"ageTipUnset", EChannelType::TapTap, &Main::OpenAgeTip, nullptr}),
    [](const ::testing::TestParamInfo<DocumentCase>& info) { return std::string(info.param.name); });

TEST(MainDocumentsTest, TheAgeNoticeOfTheCurrentGameTypeOpensAndAMissingOneSaysSo) {
  PanelScene scene;
  GameObject& object = scene.runtime().activeScene().CreateObject("Main");
  object.SetActive(false);
  Main& main = object.AddComponent<Main>();
  // The addresses are looked up by game type, so this one belongs to type 0.
  main.ageTipUrls[0] = "https://docs.example/age-0";
  RecordedLinks links;
  const LogLines log;
  main.gameType = 0;
  EXPECT_TRUE(main.OpenAgeTip());
  // This type has no address to look up. The call has to fail with the log line below, and links
  // keeps just the address from the first call.
  main.gameType = Main::kGameTypeNone;
  EXPECT_FALSE(main.OpenAgeTip());
  EXPECT_EQ(links.opened, std::vector<std::string>{"https://docs.example/age-0"});
  EXPECT_NE(std::find(log.errors.begin(), log.errors.end(), "暂未设置适龄提示URL，，请设置"), log.errors.end());
}

}  // namespace
}  // namespace rovane
