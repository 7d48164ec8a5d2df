/*
 * Checks how Localization chooses a language, loads its texts and stores the choice. The fixture
 * writes small language files to a temporary directory, and a Game joins a Runtime to its own
 * store and to a Resources rooted there. Create adds the component to an object that is off,
 * configures it and switches the object on, which runs start-up. The tests then look at what
 * start-up did, or call SetLanguage, UpdateSystemLanguage or InitSystemLanguage, and read back the
 * texts, the stored value and the logged errors. The name tests at the end call static helpers and
 * need no scene.
 */
#include "framework/localization/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "support/LogLines.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;

// A scene with a store and language files of its own; the component is configured before it
// wakes, as the scene builder does.
class LocalizationTest : public ::testing::Test {
 protected:
  LocalizationTest() {
    WriteFile("Chinese", "title = 升级\n");
    WriteFile("ChineseT", "title = 升級\n");
    WriteFile("English",
              "title = Upgrades\r\n"
              "count = Forged {0}\\nitems\r\n"
              "formula = a=b\r\n"
              "ignored line\r\n");
    WriteFile("Spanish", "title = Mejoras\n");
  }

  void WriteFile(const std::string& name, const std::string& content) {
    fs::create_directories(dir_ / "lang");
    // Binary mode keeps \r\n and \n exactly as given on platforms that translate line ends. The
    // stream is a temporary, so the file is flushed and closed when the statement ends and can be
    // read at once.
    std::ofstream(dir_ / ("lang/" + name + ".txt"), std::ios::binary) << content;
  }

  // A fresh runtime and store per call, so that tables of start-up cases do not share state.
  struct Game {
    explicit Game(const fs::path& root) : resources(root) {}
    std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
    Resources resources;
    // Declared last because it takes raw pointers to store and resources: they are built before it
    // and destroyed after it.
    Runtime runtime{RuntimeServices{store.get(), nullptr, nullptr, &resources, nullptr}};
  };

  std::unique_ptr<Game> NewGame() const { return std::make_unique<Game>(dir_ / ""); }

  template <typename Configure>
  static Localization& Create(Game& game, Configure configure) {
    GameObject& object = game.runtime.activeScene().CreateObject("Localization");
    object.SetActive(false);
    auto& localization = object.AddComponent<Localization>();
    configure(localization);
    // Start-up runs inside this call, so callers can check the language and texts as soon as
    // Create returns, without stepping the runtime.
    object.SetActive(true);
    return localization;
  }

  static Localization& CreateWith(Game& game, SystemLanguage device) {
    // A fixed answer keeps the tests independent of the machine's locale. The inner lambda copies
    // the value because the component keeps it after this function has returned.
    return Create(game, [device](Localization& l) { l.systemLanguage = [device] { return device; }; });
  }

  TestDirectory dir_;
};

// A value keeps any equals sign after the first, so "formula = a=b" gives "a=b", and a line
// without one makes no entry. Placeholders are filled in the converted text, so the line break
// survives formatting.
TEST_F(LocalizationTest, FileEntriesFollowTheLineFormat) {
  const auto game = NewGame();
  const Localization& l = CreateWith(*game, SystemLanguage::English);
  EXPECT_EQ(l.GetString("title"), "Upgrades");
  EXPECT_EQ(l.GetString("count"), "Forged {0}\nitems");
  EXPECT_EQ(l.GetFormatString("count", 3), "Forged 3\nitems");
  EXPECT_EQ(l.GetString("formula"), "a=b");
  EXPECT_EQ(l.GetString("ignored line"), "");
}

// GetFormatString falls back to the key as its pattern: "{0}/s" with "12.5K" gives "12.5K/s",
// while "preBtnTip" has no placeholder and drops the 5. A vector fills the placeholders by index.
TEST_F(LocalizationTest, AMissingKeyGivesNothingOrFormatsTheKeyItself) {
  const auto game = NewGame();
  const Localization& l = CreateWith(*game, SystemLanguage::English);
  EXPECT_EQ(l.GetString("preBtnTip"), "");
  EXPECT_EQ(l.GetFormatString("preBtnTip", 5), "preBtnTip");
  EXPECT_EQ(l.GetFormatString("{0}/s", "12.5K"), "12.5K/s");
  EXPECT_EQ(l.GetFormatString("{0}/{1}", std::vector<std::string>{"3", "7"}), "3/7");
}

// A stored name wins over the device: "Spanish" on a Chinese device loads Spanish. Without one the
// device decides, with ChineseSimplified folded into Chinese and languages such as German falling
// back to English, and the result is written to the store.
TEST_F(LocalizationTest, StartUpTakesTheStoredLanguageElseTheSystemsAndStoresIt) {
  struct Case {
    // nullopt leaves the key out of the store, while "" writes an empty value; start-up treats
    // both as no choice.
    std::optional<const char*> stored;
    SystemLanguage device;
    SystemLanguage loaded;
    const char* storedAfter;
    const char* title;
  };
  const Case cases[] = {
      {std::nullopt, SystemLanguage::ChineseSimplified, SystemLanguage::Chinese, "Chinese", "升级"},
      {std::nullopt, SystemLanguage::Chinese, SystemLanguage::Chinese, "Chinese", "升级"},
      {std::nullopt, SystemLanguage::ChineseTraditional, SystemLanguage::ChineseTraditional, "ChineseTraditional",
       "升級"},
      {std::nullopt, SystemLanguage::Spanish, SystemLanguage::Spanish, "Spanish", "Mejoras"},
      {std::nullopt, SystemLanguage::German, SystemLanguage::English, "English", "Upgrades"},
      {std::nullopt, SystemLanguage::Unknown, SystemLanguage::English, "English", "Upgrades"},
      {"", SystemLanguage::ChineseSimplified, SystemLanguage::Chinese, "Chinese", "升级"},
      {"Spanish", SystemLanguage::Chinese, SystemLanguage::Spanish, "Spanish", "Mejoras"},
      {"ChineseTraditional", SystemLanguage::English, SystemLanguage::ChineseTraditional, "ChineseTraditional", "升級"},
      // Names are compared exactly; anything else loads nothing and is left as it was.
      {"english", SystemLanguage::English, SystemLanguage::Unknown, "english", ""},
      {"Japanese", SystemLanguage::Japanese, SystemLanguage::Unknown, "Japanese", ""},
  };
  for (const Case& c : cases) {
    const auto game = NewGame();
    // Has to come before CreateWith, since start-up reads the store there.
    if (c.stored) game->store->SetString(Localization::kSystemLanguageKey, *c.stored);
    const Localization& l = CreateWith(*game, c.device);
    const std::string label = std::string(c.stored.value_or("(absent)")) + " / " + c.storedAfter;
    EXPECT_EQ(l.curLanguage, c.loaded) << label;
    EXPECT_EQ(game->store->GetString(Localization::kSystemLanguageKey), c.storedAfter) << label;
    EXPECT_EQ(l.GetString("title"), c.title) << label;
  }
}

TEST_F(LocalizationTest, OnTheMiniGameChannelNothingLoadsUntilALanguageIsChosen) {
  const auto game = NewGame();
  Localization& l = Create(*game, [](Localization& c) {
    c.miniGameChannel = true;
    // The device would answer English, so the empty result below shows that start-up did not act
    // on it.
    c.systemLanguage = [] { return SystemLanguage::English; };
  });
  EXPECT_EQ(l.curLanguage, SystemLanguage::Unknown);
  EXPECT_EQ(l.GetString("title"), "");
  EXPECT_FALSE(game->store->HasKey(Localization::kSystemLanguageKey));
  l.SetLanguage(SystemLanguage::English);
  EXPECT_EQ(l.GetString("title"), "Upgrades");
}

// With languageV2 set, texts come from languageDB, whose rows hold the key, the Chinese and the
// English text. Spanish and ChineseTraditional find nothing there, and their files in the fixture
// directory are not used instead.
TEST_F(LocalizationTest, TheLanguageTableServesChineseAndEnglishOnly) {
  struct Case {
    SystemLanguage language;
    const char* title;
    const char* lines;
  };
  const Case cases[] = {
      {SystemLanguage::Chinese, "升级", "第一行\n第二行"},
      {SystemLanguage::English, "Upgrades", "one\ntwo"},
      {SystemLanguage::Spanish, "", ""},
      {SystemLanguage::ChineseTraditional, "", ""},
  };
  for (const Case& c : cases) {
    const auto game = NewGame();
    Localization& l = Create(*game, [](Localization& config) {
      // Keeps start-up from loading a language, so SetLanguage below does the first load.
      config.miniGameChannel = true;
      config.languageV2 = true;
      config.languageDB = {{"title", "升级", "Upgrades"}, {"lines", "第一行\\n第二行", "one\\ntwo"}};
    });
    l.SetLanguage(c.language);
    EXPECT_EQ(l.GetString("title"), c.title) << c.title;
    EXPECT_EQ(l.GetString("lines"), c.lines) << c.title;
    // Without a text the key becomes the pattern, and "title" has no placeholder for the 1.
    if (*c.title == '\0') {
      EXPECT_EQ(l.GetFormatString("title", 1), "title");
    }
  }
}

// Asking for the language already in use does not read the file again, so the edit shows only
// after a switch to Spanish and back.
TEST_F(LocalizationTest, SettingTheCurrentLanguageAgainKeepsItsTexts) {
  const auto game = NewGame();
  Localization& l = CreateWith(*game, SystemLanguage::English);
  WriteFile("English", "title = Upgrades, edited\n");
  l.SetLanguage(SystemLanguage::English);
  EXPECT_EQ(l.GetString("title"), "Upgrades");
  l.SetLanguage(SystemLanguage::Spanish);
  l.SetLanguage(SystemLanguage::English);
  EXPECT_EQ(l.GetString("title"), "Upgrades, edited");
}

// Three ways to end up without texts: a file missing from languages is skipped without an error, a
// listed file that is gone logs one, and ChineseSimplified has no file name at all. In the last
// case the table must be empty, not left over from an earlier language.
TEST_F(LocalizationTest, OnlyHeldFilesThatExistAreRead) {
  fs::remove(dir_ / "lang/Spanish.txt");
  const auto game = NewGame();
  LogLines log;
  Localization& l = Create(*game, [](Localization& c) {
    c.miniGameChannel = true;
    c.languages = {"English", "Spanish"};
  });
  l.SetLanguage(SystemLanguage::ChineseTraditional);
  EXPECT_EQ(l.GetString("title"), "") << "ChineseT.txt exists but is not held";
  l.SetLanguage(SystemLanguage::Spanish);
  EXPECT_EQ(l.GetString("title"), "") << "Spanish is held but its file is gone";
  l.SetLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_TRUE(l.curLanguageDic.empty()) << "no file for this identifier";
  // The held file that is gone is the one error, naming its path.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find((dir_ / "lang/Spanish.txt").string()), std::string::npos) << log.errors[0];
}

TEST_F(LocalizationTest, AnEmptyLanguageFileIsAnErrorNamingIt) {
  WriteFile("English", "");
  const auto game = NewGame();
  LogLines log;
  Localization& l = Create(*game, [](Localization& c) { c.languages = {"English"}; });
  l.SetLanguage(SystemLanguage::English);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("English.txt is empty"), std::string::npos) << log.errors[0];
}

// The repeated line is dropped and reported while the other entries still load. The error says
// where the duplicate was found, the file's path or the language table.
TEST_F(LocalizationTest, ARepeatedKeyKeepsItsFirstTextAndNamesTheSource) {
  WriteFile("English", "dup = first\nother = 2\ndup = second\n");
  const auto game = NewGame();
  LogLines log;
  Localization& l = CreateWith(*game, SystemLanguage::English);
  EXPECT_EQ(l.GetString("dup"), "first");
  EXPECT_EQ(l.GetString("other"), "2");
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("lang/English.txt"), std::string::npos) << log.errors[0];
  EXPECT_NE(log.errors[0].find("\"dup\""), std::string::npos) << log.errors[0];

  // Moves the same component from files to the table. Chinese differs from the current English, so
  // SetLanguage really loads, and the new error follows the first one in the log.
  l.languageV2 = true;
  l.languageDB = {{"row", "一", "one"}, {"row", "二", "two"}};
  l.SetLanguage(SystemLanguage::Chinese);
  EXPECT_EQ(l.GetString("row"), "一");
  ASSERT_EQ(log.errors.size(), 2u);
  EXPECT_NE(log.errors[1].find("language table"), std::string::npos) << log.errors[1];
}

TEST_F(LocalizationTest, AChoiceIsStoredUnderItsStoredNameAndOthersAreNotStored) {
  struct Case {
    SystemLanguage language;
    const char* stored;
  };
  const Case cases[] = {
      {SystemLanguage::Chinese, "Chinese"},
      {SystemLanguage::ChineseSimplified, "Chinese"},
      {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
      {SystemLanguage::English, "English"},
      {SystemLanguage::Spanish, "Spanish"},
      {SystemLanguage::Japanese, "before"},
      {SystemLanguage::Korean, "before"},
      {SystemLanguage::German, "before"},
      {SystemLanguage::Unknown, "before"},
  };
  for (const Case& c : cases) {
    const auto game = NewGame();
    // "before" is no language name, so start-up loads nothing and leaves it in place. Any other
    // value found below was therefore written by UpdateSystemLanguage, even in the English row,
    // where the device is English too.
    game->store->SetString(Localization::kSystemLanguageKey, "before");
    Localization& l = CreateWith(*game, SystemLanguage::English);
    l.UpdateSystemLanguage(c.language);
    EXPECT_EQ(game->store->GetString(Localization::kSystemLanguageKey), c.stored) << c.stored;
  }
}

// Unlike start-up, this path folds ChineseTraditional into Chinese as well; whatever is neither
// Chinese nor Spanish loads English.
TEST_F(LocalizationTest, InitWithALanguageLoadsChineseSpanishOrEnglishWithoutStoring) {
  struct Case {
    SystemLanguage device;
    SystemLanguage loaded;
  };
  const Case cases[] = {
      {SystemLanguage::Chinese, SystemLanguage::Chinese},
      {SystemLanguage::ChineseSimplified, SystemLanguage::Chinese},
      {SystemLanguage::ChineseTraditional, SystemLanguage::Chinese},
      {SystemLanguage::Spanish, SystemLanguage::Spanish},
      {SystemLanguage::Japanese, SystemLanguage::English},
      {SystemLanguage::Unknown, SystemLanguage::English},
  };
  for (const Case& c : cases) {
    const auto game = NewGame();
    // An ordinary start-up would store a language itself and make the HasKey check below fail.
    Localization& l = Create(*game, [](Localization& config) { config.miniGameChannel = true; });
    l.InitSystemLanguage(c.device);
    EXPECT_EQ(l.curLanguage, c.loaded) << static_cast<int>(c.device);
    EXPECT_FALSE(game->store->HasKey(Localization::kSystemLanguageKey));
  }
}

// The two names are independent: Japanese has a display name but no file, Spanish a file but only
// the dots. ChineseSimplified is not folded into Chinese here, and the file name ChineseT differs
// from the stored name ChineseTraditional.
TEST(LocalizationNamesTest, FileAndDisplayNamesPerLanguage) {
  struct Case {
    SystemLanguage language;
    const char* file;
    const char* shown;
  };
  const Case cases[] = {
      {SystemLanguage::Chinese, "Chinese", "简体中文"},
      {SystemLanguage::ChineseSimplified, "", "......"},
      {SystemLanguage::ChineseTraditional, "ChineseT", "繁體中文"},
      {SystemLanguage::English, "English", "English"},
      {SystemLanguage::Spanish, "Spanish", "......"},
      {SystemLanguage::Japanese, "", "日本語"},
      {SystemLanguage::Korean, "", "한국어"},
      {SystemLanguage::German, "", "......"},
      {SystemLanguage::Unknown, "", "......"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Localization::GetLanguageFileName(c.language), c.file) << c.shown;
    EXPECT_EQ(Localization::GetLanguageShowName(c.language), c.shown) << c.file;
  }
}

// Only a backslash directly followed by n is replaced. In the third case two backslashes and an n
// become one backslash and a line break, so a doubled backslash does not protect the n; a
// backslash at the end stays.
TEST(LocalizationNamesTest, NewLineTrimTurnsBackslashNIntoALineBreak) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\\nb", "a\nb"}, {"\\n\\n", "\n\n"}, {"\\\\n", "\\\n"}, {"ends in \\", "ends in \\"}, {"n\\", "n\\"}, {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Localization::NewLineTrim(in), out) << in;
}

}  // namespace
}  // namespace rovane
