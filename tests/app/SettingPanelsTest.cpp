#include <gtest/gtest.h>

#include <string>

#include "app/support/HeadlessGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageBtn.h"
#include "framework/localization/Localization.h"
#include "game/core/PlayerKeys.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/settings/RovSettingUI.h"
#include "shell/startup/Main.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

// The documents the settings panel asked for, by name.
class TestDocuments : public DocumentSeam {
 public:
  void OpenPrivacy() override { opened += "privacy;"; }
  void OpenUserAgreement() override { opened += "agreement;"; }
  void OpenPrivacyVelto() override { opened += "privacyVelto;"; }
  void OpenUserAgreementVelto() override { opened += "agreementVelto;"; }
  // Collects the calls in order, each ended by a semicolon, so one string comparison checks which
  // documents were opened, how often and in which sequence.
  std::string opened;
};

class SettingPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(); }
  // Fetched from the UI manager at each call and never cached, so it follows the current panel
  // after a restart.
  RovSettingUI& settings() { return *dynamic_cast<RovSettingUI*>(RovUIManager::Instance().settingUI); }
  void Open() {
    game.Press(game.mainUI().settingBtn);
    ASSERT_TRUE(settings().IsShow());
  }
  void Close() {
    game.Press(settings().btnClose);
    ASSERT_FALSE(settings().IsShow());
  }
  bool Shown(const GameObject* object) { return object->activeSelf(); }
  // The top edge of the game UI's root, below the canvas's top, in canvas units.
  float TopInset() {
    const RectTransform& root = *RovUIManager::Instance().rovUIRootTsf;
    // With the top anchor at the canvas's top, the rectangle's upper edge lies at
    // anchoredPosition.y plus the part of the size above the pivot. For example, a pivot of 0.5, a
    // position of -12 and a sizeDelta of -24 give -(-12 - 12) = 24.
    return -(root.anchoredPosition.y + root.sizeDelta.y * (1.0f - root.pivot.y));
  }

  HeadlessGame game;
};

TEST_F(SettingPanelsTest, TheSettingsButtonOpensThePanelShowingBothSwitchesOn) {
  Open();
  EXPECT_EQ(settings().titleText->text, Localization::Instance().GetString("settingTitle"));
  EXPECT_FALSE(settings().titleText->text.empty());
  for (const auto& [on, off, label] :
       {std::tuple{settings().soundOn.get(), settings().soundOff.get(), settings().soundText.get()},
        std::tuple{settings().musicOn.get(), settings().musicOff.get(), settings().musicText.get()}}) {
    EXPECT_TRUE(Shown(on));
    EXPECT_FALSE(Shown(off));
    EXPECT_EQ(label->text, "ON");
  }
}

TEST_F(SettingPanelsTest, TheSwitchesMuteAtOnceAreStoredAndComeBackOffAfterARestart) {
  Open();
  game.Press(settings().soundBtn);
  game.Press(settings().musicBtn);
  EXPECT_FALSE(game.sound().SoundOpen());
  EXPECT_FALSE(game.sound().MusicOpen());
  // The flags alone would not prove silence, so the audio sources themselves are checked too.
  EXPECT_TRUE(game.sound().musicChannel->mute);
  EXPECT_TRUE(game.sound().audioChannels.front()->mute);
  EXPECT_EQ(game.store().GetInt(SoundManager::kSoundKey), SoundManager::SOUND_MUTE);
  EXPECT_EQ(game.store().GetInt(SoundManager::kMusicKey), SoundManager::SOUND_MUTE);
  EXPECT_EQ(settings().soundText->text, "OFF");
  EXPECT_TRUE(Shown(settings().musicOff));
  EXPECT_FALSE(Shown(settings().musicOn));

  // After the restart the muted state can only come from the store.
  game.Restart();
  EXPECT_FALSE(game.sound().SoundOpen());
  EXPECT_FALSE(game.sound().MusicOpen());
  EXPECT_TRUE(game.sound().musicChannel->mute);
  Open();
  EXPECT_EQ(settings().soundText->text, "OFF");
  EXPECT_EQ(settings().musicText->text, "OFF");

  // Switching back on after a restart must also lift the mute and overwrite the stored value.
  game.Press(settings().musicBtn);
  EXPECT_TRUE(game.sound().MusicOpen());
  EXPECT_FALSE(game.sound().musicChannel->mute);
  EXPECT_EQ(game.store().GetInt(SoundManager::kMusicKey), SoundManager::SOUND_OPEN);
  EXPECT_EQ(settings().musicText->text, "ON");
}

TEST_F(SettingPanelsTest, TheVolumeSlidersTakeEffectAtOnceAndAreRestored) {
  Open();
  settings().musicVolumeSlider->SetValue(0.25f);
  settings().soundVolumeSlider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(game.sound().musicChannel->volume, 0.25f);
  // The fallback of 1.0 differs from both expected volumes, so a key that was never written fails
  // the check.
  EXPECT_FLOAT_EQ(game.store().GetFloat(SoundManager::kMusicVolumeKey, 1.0f), 0.25f);
  EXPECT_FLOAT_EQ(game.store().GetFloat(SoundManager::kAudioVolumeKey, 1.0f), 0.5f);
  // The sound volume is observed on a sound played after the slider moved, while the music channel
  // shows its new volume directly.
  AudioSource* click = game.sound().PlayAudio("UIClick", false, 1.0f);
  ASSERT_NE(click, nullptr);
  EXPECT_FLOAT_EQ(click->volume, 0.5f);

  game.Restart();
  EXPECT_FLOAT_EQ(game.sound().musicChannel->volume, 0.25f);
  Open();
  EXPECT_FLOAT_EQ(settings().musicVolumeSlider->value(), 0.25f);
  EXPECT_FLOAT_EQ(settings().soundVolumeSlider->value(), 0.5f);
}

// A volume found in the store, the volume the game must use for it, and whether an error line must
// name the key.
struct StoredVolumeCase {
  float stored;
  float held;
  bool logged;
};

class StoredVolumeTest : public SettingPanelsTest, public ::testing::WithParamInterface<StoredVolumeCase> {
 protected:
  // Deliberately skips the base fixture's start: the test has to write the stored volume first,
  // because it is read when the game starts.
  void SetUp() override {}
};

TEST_P(StoredVolumeTest, AStoredVolumeIsHeldToZeroToOneWithAnErrorLine) {
  game.store().SetFloat(SoundManager::kMusicVolumeKey, GetParam().stored);
  // Created before the start so that it catches the lines logged while the volume is loaded.
  const LogLines log;
  game.Start();
  EXPECT_FLOAT_EQ(game.sound().musicVolume, GetParam().held);
  EXPECT_FLOAT_EQ(game.sound().musicChannel->volume, GetParam().held);
  // Only lines that name the music volume key count, so an unrelated error cannot satisfy or spoil
  // the case.
  bool named = false;
  for (const std::string& line : log.errors)
    named = named || line.find(SoundManager::kMusicVolumeKey) != std::string::npos;
  EXPECT_EQ(named, GetParam().logged);
}

// A value inside the range is kept silently. 1.7 is held to 1.0 and -0.2 to 0.0, both with an
// error line.
INSTANTIATE_TEST_SUITE_P(Volumes, StoredVolumeTest,
                         ::testing::Values(StoredVolumeCase{0.4f, 0.4f, false}, StoredVolumeCase{1.7f, 1.0f, true},
                                           StoredVolumeCase{-0.2f, 0.0f, true}));

// A slider value and the whole number of canvas units it must become.
struct TopEdgeCase {
  float slider;
  int topPos;
};

class TopEdgeTest : public SettingPanelsTest, public ::testing::WithParamInterface<TopEdgeCase> {};

TEST_P(TopEdgeTest, TheSliderMovesTheTopEdgeAtOnceAndClosingStoresItForTheNextStart) {
  Open();
  settings().topUIPosSlider->SetValue(GetParam().slider);
  EXPECT_EQ(settings().topPos, GetParam().topPos);
  EXPECT_FLOAT_EQ(TopInset(), static_cast<float>(GetParam().topPos));
  Close();
  // At position 0 no entry is expected, so the lookup gives its fallback of -1; the other
  // positions are stored as they are.
  EXPECT_EQ(game.store().GetInt(PlayerKeys::kUiTopPos, -1), GetParam().topPos == 0 ? -1 : GetParam().topPos);

  game.Restart();
  EXPECT_FLOAT_EQ(TopInset(), static_cast<float>(GetParam().topPos));
  // Opening and closing once more without a change must not shift the edge.
  Open();
  EXPECT_EQ(settings().topPos, GetParam().topPos);
  Close();
  EXPECT_FLOAT_EQ(TopInset(), static_cast<float>(GetParam().topPos));
}

// The slider's range of 0 to 1 maps to 0 to 100 units, rounded up: 0.234 gives 23.4 and so 24,
// while 0.24 stays 24. The value 1.5 lies beyond the end and is held to 100.
INSTANTIATE_TEST_SUITE_P(Sliders, TopEdgeTest,
                         ::testing::Values(TopEdgeCase{0.234f, 24}, TopEdgeCase{0.24f, 24}, TopEdgeCase{0.0f, 0},
                                           TopEdgeCase{1.0f, 100}, TopEdgeCase{1.5f, 100}));

TEST_F(SettingPanelsTest, ClosingWithoutMovingTheSliderWritesNothing) {
  Open();
  Close();
  EXPECT_FALSE(game.store().HasKey(PlayerKeys::kUiTopPos));
}

TEST_F(SettingPanelsTest, ALanguageButtonStoresTheChoiceAndTheCaptionsFollowIt) {
  // The language is put into the store and the game restarted, so the test starts from Chinese
  // whatever the machine's language is.
  game.store().SetString(Localization::kSystemLanguageKey, "Chinese");
  game.Restart();
  Open();
  ASSERT_EQ(settings().languageBtns.size(), 4U);
  LanguageBtn& english = *settings().languageBtns[2];
  LanguageBtn& chinese = *settings().languageBtns[0];
  ASSERT_EQ(english.curSystemLanguage, SystemLanguage::English);
  EXPECT_EQ(english.languageText->text, "English");
  // Each button names its language in that language, whatever the current one is.
  EXPECT_EQ(settings().languageBtns[3]->languageText->text, "Español");
  EXPECT_TRUE(Shown(&chinese.selectImage->gameObject()));
  EXPECT_FALSE(Shown(&english.selectImage->gameObject()));

  game.Press(english.languageBtn);
  EXPECT_EQ(Localization::Instance().curLanguage, SystemLanguage::English);
  EXPECT_EQ(game.store().GetString(Localization::kSystemLanguageKey), "English");
  EXPECT_EQ(settings().titleText->text, "Settings");
  // A caption outside the settings panel must follow the change as well.
  EXPECT_EQ(game.mainUI().guideBtnText->text, Localization::Instance().GetString("guideTitle"));
  EXPECT_TRUE(Shown(&english.selectImage->gameObject()));
  EXPECT_FALSE(Shown(&chinese.selectImage->gameObject()));

  game.Restart();
  EXPECT_EQ(Localization::Instance().curLanguage, SystemLanguage::English);
}

TEST_F(SettingPanelsTest, TheDocumentButtonsOpenTheTapTapChannelsOwnDocumentsOnlyThere) {
  TestDocuments documents;
  RovUIManager::Instance().SetDocuments(documents);
  Open();
  Main::Instance().channelType = EChannelType::TapTap;
  game.Press(settings().ysBtn);
  game.Press(settings().yhBtn);
  // The channel changes while the panel stays open, so the choice of document has to be made at
  // each press and not when the panel opens.
  Main::Instance().channelType = EChannelType::HYKB;
  game.Press(settings().ysBtn);
  game.Press(settings().yhBtn);
  EXPECT_EQ(documents.opened, "privacyVelto;agreementVelto;privacy;agreement;");
}

}  // namespace
}  // namespace rovane
