/*
 * Checks that the language buttons and the cycling button follow and change the current language.
 * Each test builds its widgets by hand, fills in their references, runs one frame to bring them up
 * and then clicks. The effects are read straight after the click, without another frame, from the
 * widgets, the Localization instance and the settings store.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/ChangeLanguagePanel.h"
#include "framework/localization/LanguageBtn.h"
#include "framework/localization/Localization.h"

namespace rovane {
namespace {

// The shipped language files, Chinese chosen.
class LanguageWidgetsTest : public ::testing::Test {
 protected:
  // The setting is stored before the component is added, so the choice is already there when
  // Localization comes to read it.
  LanguageWidgetsTest() {
    store->SetString(Localization::kSystemLanguageKey, "Chinese");
    runtime.activeScene().CreateObject("Localization").AddComponent<Localization>();
  }

  // Wires the button, the name and the mark before the test's first frame, in place of a loaded
  // layout.
  LanguageBtn& Btn(SystemLanguage language) {
    GameObject& object = runtime.activeScene().CreateObject("LanguageBtn");
    auto& btn = object.AddComponent<LanguageBtn>();
    btn.languageBtn = &object.AddComponent<Button>();
    btn.languageText = &runtime.activeScene().CreateObject("Name", &object).AddComponent<Text>();
    btn.selectImage = &runtime.activeScene().CreateObject("Mark", &object).AddComponent<Image>();
    btn.curSystemLanguage = language;
    return btn;
  }
  static bool Marked(const LanguageBtn& btn) { return btn.selectImage->gameObject().activeSelf(); }

  // The store and the resources come before the runtime, which gets bare pointers to them: they
  // are built first and destroyed last.
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
  Resources resources{ROVANE_DATA_DIR};
  Runtime runtime{RuntimeServices{store.get(), nullptr, nullptr, &resources, nullptr}};
};

TEST_F(LanguageWidgetsTest, LanguageButtonsCoverAllButTheChosenOneAndSwapOnAClick) {
  LanguageBtn& chinese = Btn(SystemLanguage::Chinese);
  LanguageBtn& english = Btn(SystemLanguage::English);
  runtime.Frame(0.0f);
  EXPECT_EQ(chinese.languageText->text, "简体中文");
  // The mark is shown on the languages that are not chosen, so the current one is the button
  // without it.
  EXPECT_FALSE(Marked(chinese));
  EXPECT_TRUE(Marked(english));

  english.languageBtn->Click();
  EXPECT_EQ(Localization::Instance().curLanguage, SystemLanguage::English);
  EXPECT_EQ(store->GetString(Localization::kSystemLanguageKey, ""), "English");
  EXPECT_TRUE(Marked(chinese));
  EXPECT_FALSE(Marked(english));
}

TEST_F(LanguageWidgetsTest, ADisabledButtonNoLongerHearsTheChange) {
  LanguageBtn& chinese = Btn(SystemLanguage::Chinese);
  LanguageBtn& english = Btn(SystemLanguage::English);
  runtime.Frame(0.0f);
  chinese.gameObject().SetActive(false);
  english.languageBtn->Click();
  // The click makes Chinese a language that is not chosen, so a button still listening would have
  // shown its mark. Switching off the parent does not alter the mark's own active flag, which is
  // what is read here.
  EXPECT_FALSE(Marked(chinese)) << "its mark kept the state it had when it was switched off";
}

TEST_F(LanguageWidgetsTest, TheCyclingButtonWrapsAndSwitchesAtOnceWhenAskedTo) {
  GameObject& object = runtime.activeScene().CreateObject("ChangeLanguage");
  auto& panel = object.AddComponent<ChangeLanguagePanel>();
  panel.languageBtn = &object.AddComponent<Button>();
  panel.languageNameText = &object.AddComponent<Text>();
  panel.languageList = {SystemLanguage::English, SystemLanguage::Chinese};
  panel.changeNow = true;
  int changes = 0;
  panel.languageChangeEvent.Subscribe([&] { ++changes; });
  runtime.Frame(0.0f);
  // The index starts at the chosen language, and Chinese is second in the list.
  EXPECT_EQ(panel.curLanguageIndex, 1);

  panel.languageBtn->Click();
  // One step past index 1 leaves the list of two, so the index wraps to 0.
  EXPECT_EQ(panel.curLanguageIndex, 0);
  EXPECT_EQ(Localization::Instance().curLanguage, SystemLanguage::English);
  EXPECT_EQ(store->GetString(Localization::kSystemLanguageKey, ""), "English");
  EXPECT_EQ(panel.languageNameText->text, "English");
  EXPECT_EQ(changes, 1);
}

TEST_F(LanguageWidgetsTest, WithoutChangeNowTheCyclingButtonOnlyMovesItsIndex) {
  GameObject& object = runtime.activeScene().CreateObject("ChangeLanguage");
  auto& panel = object.AddComponent<ChangeLanguagePanel>();
  panel.languageBtn = &object.AddComponent<Button>();
  panel.languageNameText = &object.AddComponent<Text>();
  panel.languageList = {SystemLanguage::English, SystemLanguage::Chinese};
  runtime.Frame(0.0f);
  // The first frame shows the chosen language's name even though nothing has been clicked.
  EXPECT_EQ(panel.languageNameText->text, "简体中文");
  panel.languageBtn->Click();
  // The index wraps as before, but with changeNow left at its default the language itself stays
  // Chinese.
  EXPECT_EQ(panel.curLanguageIndex, 0);
  EXPECT_EQ(Localization::Instance().curLanguage, SystemLanguage::Chinese);
}

}  // namespace
}  // namespace rovane
