/*
 * Checks the shipped language data itself rather than the code that reads it. The files are loaded
 * through the same parser and line break handling for every test, then compared with each other,
 * run through the formatter and matched against the language table. Failures name the file or key,
 * so a bad text can be found from the message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/resources/CsvReader.h"
#include "engine/resources/Resources.h"
#include "framework/localization/CompositeFormat.h"
#include "framework/localization/LanguageFile.h"
#include "framework/localization/Localization.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;

using Texts = std::map<std::string, std::string>;

// The first name is the reference that the other files' keys and placeholders are compared with.
const char* const kFiles[] = {"Chinese", "ChineseT", "English", "Spanish"};
// More arguments than any text uses, so that every placeholder finds one.
constexpr int kSpareArguments = 10;

// The shipped file's texts by key, line breaks resolved; a repeated key fails the test.
Texts ReadLanguageFile(const std::string& name) {
  const Resources resources(ROVANE_DATA_DIR);
  const std::optional<std::string> content = resources.LoadText("lang/" + name + ".txt");
  EXPECT_TRUE(content.has_value()) << name;
  Texts texts;
  for (const LanguageFile::Entry& entry : LanguageFile::Parse(content.value_or(""))) {
    // On a repeated key emplace reports false and keeps the earlier text, so reading goes on after
    // the failure.
    EXPECT_TRUE(texts.emplace(entry.key, Localization::NewLineTrim(entry.text)).second) << name << ": " << entry.key;
  }
  return texts;
}

std::set<std::string> KeysOf(const Texts& texts) {
  std::set<std::string> keys;
  for (const auto& [key, text] : texts) keys.insert(key);
  return keys;
}

// A multiset counts repeats but ignores order: "{1} {0}" matches "{0} {1}", while "{0} {0}" does
// not match "{0}". Items with an alignment or format part are not picked up by the pattern.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

struct TableRow {
  std::string chinese;
  std::string english;
};

std::map<std::string, TableRow> ReadLanguageTable() {
  CsvReader::Error error;
  const auto document = CsvReader::ReadFile(fs::path(ROVANE_DATA_DIR) / "tables" / "DBLanguage.csv", error);
  EXPECT_TRUE(document.has_value()) << error.line << ": " << error.message;
  std::map<std::string, TableRow> rows;
  // EXPECT_TRUE does not end the function, so this return keeps the code below from reading a
  // missing document.
  if (!document) return rows;
  EXPECT_EQ(document->header, (std::vector<std::string>{"key", "chinese", "english"}));
  for (const CsvReader::Row& row : document->rows) {
    EXPECT_TRUE(rows.emplace(row.cells[0], TableRow{row.cells[1], row.cells[2]}).second) << row.line;
  }
  return rows;
}

TEST(LanguageFilesTest, EveryFileHasTheSameKeysAndTheSamePlaceholders) {
  const Texts reference = ReadLanguageFile(kFiles[0]);
  ASSERT_FALSE(reference.empty());
  for (const char* name : kFiles) {
    const Texts texts = ReadLanguageFile(name);
    EXPECT_EQ(KeysOf(texts), KeysOf(reference)) << name;
    for (const auto& [key, text] : texts) {
      EXPECT_FALSE(text.empty()) << name << ": " << key;
      const auto other = reference.find(key);
      // The key comparison above has already reported this key, and there is no reference text to
      // read.
      if (other == reference.end()) continue;
      EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(other->second)) << name << ": " << key;
    }
  }
}

TEST(LanguageFilesTest, EveryTextIsAWellFormedFormat) {
  // Ten arguments serve the indexes 0 to 9; a text using {10} would be logged as broken.
  const std::vector<std::string> args(kSpareArguments, "x");
  for (const char* name : kFiles) {
    for (const auto& [key, text] : ReadLanguageFile(name)) {
      // Made anew for each text, so an error is reported under its own key.
      LogLines log;
      CompositeFormat::Format(text, args);
      EXPECT_TRUE(log.errors.empty()) << name << ": " << key;
    }
  }
}

TEST(LanguageFilesTest, TheLanguageTableHasTheFilesKeysAndTexts) {
  const Texts chinese = ReadLanguageFile("Chinese");
  const Texts english = ReadLanguageFile("English");
  const std::map<std::string, TableRow> table = ReadLanguageTable();
  std::set<std::string> tableKeys;
  for (const auto& [key, row] : table) {
    tableKeys.insert(key);
    const auto zh = chinese.find(key);
    const auto en = english.find(key);
    // Must be an ASSERT, since the iterators are dereferenced below.
    ASSERT_NE(zh, chinese.end()) << key;
    ASSERT_NE(en, english.end()) << key;
    // The file texts had their line breaks resolved on reading, so the table's cells need the same
    // step before they can be equal.
    EXPECT_EQ(Localization::NewLineTrim(row.chinese), zh->second) << key;
    EXPECT_EQ(Localization::NewLineTrim(row.english), en->second) << key;
  }
  // The loop proves that each table key is in the files; this also catches file keys that the
  // table lacks.
  EXPECT_EQ(tableKeys, KeysOf(chinese));
}

}  // namespace
}  // namespace rovane
